// quillet-startup-probe N: launches Quillet as its main() does, opens N timer windows in all, reports
// the resident memory once they are drawn, and ends. bench/startup.sh times it.
//
// quillet-startup-probe --restore N: the same launch with N running timers' records left behind and the
// status item on: it reports once the restore alert, the launch's first window, runs, and ends.
//
// quillet-startup-probe --idle shown|running|waiting|stopped: launches Quillet and stays in one idle state
// for bench/idle-wakeups.sh: its window shown and nothing running; a one-hour countdown running and its
// window closed; a timer waiting for a program to end (the probe's parent, chosen in the program list)
// and its window closed; or nothing running and the window hidden (Quillet would end there, unless
// something else keeps it, such as a status item).
#include "app/Program.h"
#include "engine/Scheduler.h"
#include "persistence/RecordStore.h"
#include "platform/DefaultsKeys.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/PowerActions.h"
#include "platform/UserDefaults.h"
#include "platform/linux/LinuxPlatform.h"
#include "timerui/DatePicker.h"
#include "timerui/ProgramPicker.h"
#include "timerui/SchedulerViewController.h"
#include "timerui/SchedulerWindowController.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>
#include <QTreeWidget>

#include <cstdlib>
#include <unistd.h>

namespace {

int stayIdle(Program& program, const QByteArray& state)
{
    SchedulerWindowController* window = program.windows().windows().front();
    SchedulerViewController* view = window->viewController();
    if (state == "running") {
        view->timePicker()->setDateValue(view->timePicker()->dateValue().addSecs(3600));
        view->setCountDownTimer();
        view->actionMainSelector(2);
        view->startButtonClicked();
        window->window()->close();
    } else if (state == "waiting") {
        window->modeItem(TimerMode::ProgramEnd)->trigger();
        // Before the window first shows, the list has not been read yet.
        view->programPicker()->refresh();
        const QList<QTreeWidgetItem*> parent
            = view->programPicker()->list()->findItems(QString::number(::getppid()), Qt::MatchExactly, 1);
        if (parent.isEmpty()) {
            Log::out(QStringLiteral("the probe's parent is not in the program list"));
            return 2;
        }
        parent.first()->setSelected(true);
        view->actionMainSelector(2);
        view->startButtonClicked();
        window->window()->close();
    } else if (state == "stopped") {
        // Stands in for what keeps Quillet alive with no window and nothing running (a status item):
        // once the launch's own check has seen the window, nothing ends the program.
        QTimer::singleShot(500, [&program, window] {
            program.setQuitsWhenIdle(false);
            window->window()->hide();
        });
    } else if (state != "shown") {
        Log::out(QStringLiteral("unknown idle state %1").arg(QString::fromLatin1(state)));
        return 2;
    }
    return QApplication::exec();
}

void reportMemory(const QString& what)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            Log::out(QStringLiteral("probe: %1, %2").arg(what, QString::fromLatin1(line.simplified())));
    }
}

// Leaves `count` running timers' records, as a quit with running timers does.
void leaveRecords(int count)
{
    auto store = RecordStore::open();
    if (!store)
        return;
    (void)store->write([&](RecordWrite& write) {
        for (int i = 0; i < count; ++i) {
            SchedulerCache record;
            record.mode = 1;
            record.action = 2;
            record.executeAt = Platform::now().addSecs(3600 + i);
            write.add(record);
        }
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Program::describeApplication();
    ScopedPlatform platform(LinuxPlatform::services());
    // A later launch, which opens a timer window; the first one shows the introduction.
    Platform::defaults().set(DefaultsKeys::alreadyLaunched, true);

    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--restore" && argc > 2) {
        // The restore alert is the launch's first window: report once it runs, and end there.
        const int records = std::max(1, QByteArray(argv[2]).toInt());
        leaveRecords(records);
        Platform::defaults().set(DefaultsKeys::showStatusBarItem, true);
        QTimer::singleShot(0, [records] {
            reportMemory(QStringLiteral("restore alert for %1 timers, status item on").arg(records));
            std::_Exit(0);
        });
    }
    Program program;
    if (mode == "--idle" && argc > 2)
        return stayIdle(program, argv[2]);
    const int windows = argc > 1 ? std::max(1, mode.toInt()) : 1;
    for (int i = 1; i < windows; ++i)
        program.windows().newTimer();
    QApplication::processEvents();
    reportMemory(QStringLiteral("%1 windows").arg(windows));
    return 0;
}
