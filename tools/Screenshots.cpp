// Takes the README's pictures of the timer windows with the real widgets, offscreen, at a fixed moment
// (Monday 7 December 2026, 12:00:00), so they can be made again after a change:
//
//   make screenshots        (writes docs/screenshots/*.png)
#include "TestPlatform.h"
#include "engine/ExecutionDate.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "platform/DefaultsKeys.h"
#include "timerui/DailySelectorViewController.h"
#include "timerui/DatePicker.h"
#include "timerui/SchedulerViewController.h"
#include "timerui/SchedulerWindowController.h"
#include "timerui/TimerWindows.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>

#include <cstdio>

namespace {

// Set in main from the first argument, or docs/screenshots when none is given.
QString folder;
// Points at main's TimerWindows and stays null until main sets it, so take and windowOf must not
// run before that.
TimerWindows* windows = nullptr;

void save(const QPixmap& picture, const QString& name)
{
    // name "relative-idle" with folder docs/screenshots gives docs/screenshots/relative-idle.png.
    // A failed write is reported on stderr and the run goes on.
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!picture.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

SchedulerWindowController* windowOf(const std::shared_ptr<Scheduler>& timer)
{
    // This goes through show rather than a lookup, because the window must be on screen before it
    // is grabbed.
    return windows->show(timer);
}

void take(TestPlatform& platform, SchedulerController& registry, TimerMode mode, const QTime& picked,
    ActionsList action, const QString& name)
{
    auto timer = registry.createScheduler(mode, action);
    SchedulerWindowController* window = windowOf(timer);
    SchedulerViewController* view = window->viewController();
    // The picked time goes on today's virtual date, and setCountDownTimer applies it. One virtual
    // second then lets the label refresh before the idle picture is grabbed.
    view->timePicker()->setDateValue(QDateTime(platform.now().date(), picked));
    view->setCountDownTimer();
    platform.advance(1);
    save(window->window()->grab(), name + QStringLiteral("-idle"));

    // Started as the button would start it; the running picture is grabbed three virtual seconds
    // later.
    view->startButtonClicked();
    platform.advance(3);
    save(window->window()->grab(), name + QStringLiteral("-running"));
    // The timer is stopped and its window closed, so the next mode starts from a fresh window.
    timer->stopWithUser(true);
    window->window()->close();
}

} // namespace

int main(int argc, char* argv[])
{
    // Both are set before QApplication is built, since it chooses its platform plugin then. The
    // fixed time zone keeps the clock times in the pictures the same on any machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Europe/Berlin");
    QApplication application(argc, argv);
    // A missing folder is created, parents included.
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(folder);

    TestPlatform platform;
    platform.defaults->set(DefaultsKeys::supressInterruptionWarning, true);
    platform.defaults->set(DefaultsKeys::secondsBeforeNotification, 30);
    SchedulerController registry;
    TimerWindows timerWindows(registry);
    windows = &timerWindows;

    take(platform, registry, TimerMode::Relative, QTime(0, 25, 0), ActionsList::Sleep(),
        QStringLiteral("relative"));
    take(platform, registry, TimerMode::Absolute, QTime(23, 30, 0), ActionsList::ShutDown(),
        QStringLiteral("absolute"));
    take(platform, registry, TimerMode::Repeat, QTime(1, 0, 0), ActionsList::LogOut(),
        QStringLiteral("repeat"));
    take(platform, registry, TimerMode::Daily, QTime(7, 45, 0), ActionsList::Restart(),
        QStringLiteral("daily"));

    // The weekday selector, opened from the mode label of a daily timer, drawn under its window.
    auto daily = registry.createScheduler(TimerMode::Daily, ActionsList::Sleep());
    // The default days with Saturday and Sunday switched off.
    TimerDays days = defaultTimerDays();
    days[TimerDaily::saturday] = false;
    days[TimerDaily::sunday] = false;
    daily->setDays(days);
    SchedulerWindowController* window = windowOf(daily);
    window->viewController()->timePicker()->setDateValue(QDateTime(platform.now().date(), QTime(7, 45)));
    window->viewController()->setCountDownTimer();
    platform.advance(1);
    window->viewController()->openDailySelector();
    DailySelectorViewController* selector = window->viewController()->dailySelector();
    const QPixmap windowPicture = window->window()->grab();
    const QPixmap selectorPicture = selector->grab();
    // The canvas is as wide as the wider picture and tall enough for both plus an 8-pixel gap. For
    // a 400x300 window and a 200x150 selector it is 400x458, and the selector is drawn centred at
    // x 100, y 308.
    QPixmap combined(std::max(windowPicture.width(), selectorPicture.width()),
        windowPicture.height() + selectorPicture.height() + 8);
    // The transparent fill leaves the margins beside the narrower picture clear.
    combined.fill(Qt::transparent);
    QPainter painter(&combined);
    painter.drawPixmap(0, 0, windowPicture);
    painter.drawPixmap(
        (combined.width() - selectorPicture.width()) / 2, windowPicture.height() + 8, selectorPicture);
    // Painting is ended before the pixmap is saved.
    painter.end();
    save(combined, QStringLiteral("weekday-selector"));
    return 0;
}
