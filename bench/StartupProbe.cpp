// quillet-startup-probe N: launches Quillet as its main() does, opens N timer windows in all, reports
// the resident memory once they are drawn, and ends. bench/startup.sh times it.
//
// quillet-startup-probe --idle shown|running|stopped: launches Quillet and stays in one idle state for
// bench/idle-wakeups.sh: its window shown and nothing running; a one-hour countdown running and its
// window closed; or nothing running and the window hidden (Quillet would end there, unless something
// else keeps it, such as a status item).
#include "app/Program.h"
#include "engine/Scheduler.h"
#include "platform/DefaultsKeys.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/PowerActions.h"
#include "platform/UserDefaults.h"
#include "platform/linux/LinuxPlatform.h"
#include "timerui/DatePicker.h"
#include "timerui/SchedulerViewController.h"
#include "timerui/SchedulerWindowController.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

namespace {

int stayIdle(Program& program, const QByteArray& state)
{
    auto* window = static_cast<SchedulerWindowController*>(
        program.registry().schedulers().begin()->second->windowController());
    SchedulerViewController* view = window->viewController();
    if (state == "running") {
        view->timePicker()->setDateValue(view->timePicker()->dateValue().addSecs(3600));
        view->setCountDownTimer();
        view->actionMainSelector(2);
        view->startButtonClicked();
        window->window()->close();
    } else if (state == "stopped") {
        // Stands in for what keeps Quillet alive with no window and nothing running (a status item):
        // once the launch's own check has seen the window, nothing ends the program.
        QTimer::singleShot(500, [&program, window] {
            QObject::disconnect(qApp, &QGuiApplication::lastWindowClosed, nullptr, nullptr);
            program.registry().registryChanged = nullptr;
            Platform::powerActions().setCallsSettledHandler(nullptr);
            Platform::notificationCenter().setDeliveriesSettledHandler(nullptr);
            window->window()->hide();
        });
    } else if (state != "shown") {
        Log::out(QStringLiteral("unknown idle state %1").arg(QString::fromLatin1(state)));
        return 2;
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Program::describeApplication();
    ScopedPlatform platform(LinuxPlatform::services());
    // A later launch, which opens a timer window; the first one shows the introduction.
    Platform::defaults().set(DefaultsKeys::alreadyLaunched, true);
    Program program;
    if (argc > 2 && QByteArray(argv[1]) == "--idle")
        return stayIdle(program, argv[2]);
    const int windows = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 1;
    for (int i = 1; i < windows; ++i)
        program.registry().newTimer();
    QApplication::processEvents();
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                Log::out(QStringLiteral("probe: %1 windows, %2")
                             .arg(windows)
                             .arg(QString::fromLatin1(line.simplified())));
        }
    }
    return 0;
}
