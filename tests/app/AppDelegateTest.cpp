#include "AppFixture.h"
#include "app/Program.h"
#include "app/RestoreViewController.h"
#include "app/TimerAutomationHandler.h"
#include "engine/Scheduler.h"
#include "scripts/Document.h"
#include "scripts/DocumentController.h"
#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"
#include "scripts/ScriptWindow.h"
#include "scripts/ScriptsUi.h"
#include "timerui/SchedulerWindowController.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using AppDelegateTest = AppTest;

TEST_F(AppDelegateTest, FirstLaunchShowsTheIntroductionAndWritesTheFirstLaunchSettings)
{
    launch();
    EXPECT_TRUE(introductionShown());
    EXPECT_TRUE(registry.schedulers().empty());
    EXPECT_EQ(platform.defaults->get(DefaultsKeys::secondsBeforeNotification), 30);
    EXPECT_EQ(platform.defaults->get(DefaultsKeys::appIdentifier).size(), 36);
    EXPECT_THAT(platform.workspace->posted, IsEmpty());
}

TEST_F(AppDelegateTest, LaterLaunchOpensOneStoppedTimerWindow)
{
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    launch();
    EXPECT_FALSE(introductionShown());
    ASSERT_EQ(registry.schedulers().size(), 1u);
    EXPECT_FALSE(registry.schedulers().begin()->second->isRunning());
    EXPECT_EQ(visibleTimerWindows(), 1);
}

// The restore question comes before any window of the launch, once the launch has finished: not in a
// modal loop inside it.
TEST_F(AppDelegateTest, LaunchWithRecordsAsksFirst)
{
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    addRecord(1, platform.now().addSecs(600));
    int windowsWhileAsked = -1;
    platform.alerts->respond([&](const AlertContent&, Alert&) {
        windowsWhileAsked = visibleTimerWindows() + int(registry.schedulers().size());
        return AlertResponse { AlertResponse::firstButtonReturn + 1 };
    });
    delegate.applicationWillFinishLaunching();
    delegate.applicationDidFinishLaunching();
    EXPECT_TRUE(platform.alerts->shown.empty());
    EXPECT_TRUE(delegate.shouldKeepRunning()); // the offer is still to come
    platform.runLoop->runDue();
    ASSERT_EQ(platform.alerts->shown.size(), 1u);
    EXPECT_FALSE(delegate.offersRestore());
    EXPECT_EQ(platform.alerts->shown[0].messageText, QStringLiteral("Restore timers"));
    EXPECT_EQ(windowsWhileAsked, 0);
    EXPECT_EQ(registry.runningSchedulers().size(), 1u);
}

// Started at login, the launcher waits for "killme" to end itself; nobody else is told.
TEST_F(AppDelegateTest, KillmeIsPostedOnceOnlyWhenTheLauncherRuns)
{
    platform.workspace->running = { QStringLiteral("com.Vendane.QuilletLauncher") };
    launch();
    EXPECT_THAT(platform.workspace->posted,
        ElementsAre(std::pair(QStringLiteral("killme"), QStringLiteral("com.Vendane.Quillet"))));
}

TEST_F(AppDelegateTest, OldTimerRecordsAreReportedOnceAndDeleted)
{
    auto store = RecordStore::open();
    for (const char* name : { "a", "b" }) {
        Timers record;
        record.name = QString::fromLatin1(name);
        record.lenght = QStringLiteral("600");
        ASSERT_TRUE(store->write([&](RecordWrite& write) { write.add(record); }));
    }
    launch();
    ASSERT_EQ(platform.crashReporter->errors.size(), 2u);
    for (const PlatformError& error : platform.crashReporter->errors) {
        EXPECT_EQ(error.domain, QStringLiteral("TimerExecutionErrorDomain"));
        EXPECT_EQ(error.code, 0);
        EXPECT_EQ(error.userInfo.value(QStringLiteral("length")).toString(), QStringLiteral("600"));
        EXPECT_TRUE(error.userInfo.contains(QStringLiteral("dateShouldExecute")));
    }
    EXPECT_EQ(store->objects<Timers>().count(), 0);
}

// A later start with no URL: nothing changes while a window shows; otherwise the running timers show.
TEST_F(AppDelegateTest, ReopenShowsTheRunningTimersOnlyWhenNoWindowIsVisible)
{
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    launch();
    platform.applicationInstance->request({});
    EXPECT_EQ(delegate.restoreWindowController()->window()->isVisible(), false);

    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // A window that is none of Quillet's own (a tray icon's, a notice) does not count.
    QWidget notice;
    notice.show();
    platform.applicationInstance->request({});
    ASSERT_TRUE(delegate.restoreWindowController()->window()->isVisible());
    EXPECT_EQ(delegate.restoreWindowController()->viewController()->timerTable()->rowCount(), 1);
    EXPECT_TRUE(delegate.anyWindowVisible());
    delegate.restoreWindowController()->window()->hide();
    EXPECT_FALSE(delegate.anyWindowVisible());
}

TEST_F(AppDelegateTest, QuitWithRunningTimersAsksFirst)
{
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    launch();
    for (int i = 0; i < 2; ++i)
        startTimer(registry, countdownSpec(TimerMode::Relative, 600));
    platform.alerts->respond(AlertResponse { AlertResponse::firstButtonReturn + 1 }); // Cancel
    delegate.terminate();
    ASSERT_EQ(platform.alerts->shown.size(), 1u);
    EXPECT_EQ(platform.alerts->shown[0].messageText, QStringLiteral("2 timers are running. Quit anyway?"));
    EXPECT_EQ(platform.alerts->shown[0].informativeText,
        QStringLiteral("They will be offered again at the next start."));
    EXPECT_TRUE(delegate.shouldKeepRunning());
    EXPECT_EQ(cacheRecordCount(), 2);
}

TEST_F(AppDelegateTest, ProgramGoesOnWhileATimerRunsOrAWindowShows)
{
    EXPECT_FALSE(delegate.shouldKeepRunning());
    auto timer = startTimer(registry, countdownSpec(TimerMode::Relative, 600));
    EXPECT_TRUE(delegate.shouldKeepRunning()); // no window: the timer alone keeps Quillet
    timer->stopWithUser(true);
    EXPECT_FALSE(delegate.shouldKeepRunning());
}

// A URL from a second start opens a filled-in editor; the timer window's menu and the status menu open
// the script manager's one window.
TEST_F(AppDelegateTest, AUrlOpensAScriptEditorAndTheMenusOpenTheScriptManager)
{
    ScriptsUi::registerControllers(*platform.storyboard);
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    launch();
    platform.applicationInstance->request(
        QStringLiteral("quillet://new?v=1&name=Backup&script=log%20%22hi%22"));
    ASSERT_EQ(delegate.documentController()->documents().size(), 1u);
    Document* document = delegate.documentController()->documents().front().get();
    EXPECT_EQ(document->displayName(), QStringLiteral("Backup"));
    EXPECT_EQ(document->windowController()->viewController()->scriptContent()->toPlainText(),
        QStringLiteral("log \"hi\""));

    windows.setHandlers({ {}, {}, [this] { delegate.showScriptManager(); } });
    auto timer = registry.schedulers().begin()->second;
    QMenu* timers = windows.windowOf(timer->id())->window()->menuBar()->actions().first()->menu();
    for (QAction* item : timers->actions()) {
        if (item->text() == QStringLiteral("Script Manager…"))
            item->trigger();
    }
    EXPECT_TRUE(delegate.managerWindow()->isVisible());
}

// The desktop entry's actions: `quillet --new-timer MODE` hands this URL to the running Quillet.
TEST_F(AppDelegateTest, NewTimerUrlOpensAWindowOfThatModeAndNothingElse)
{
    delegate.handleExternalURL(QStringLiteral("quillet:new-timer?mode=daily"));
    ASSERT_EQ(registry.schedulers().size(), 1u);
    EXPECT_EQ(registry.schedulers().begin()->second->mode(), TimerMode::Daily);
    EXPECT_FALSE(registry.schedulers().begin()->second->isRunning());
    EXPECT_EQ(visibleTimerWindows(), 1);

    delegate.handleExternalURL(QStringLiteral("quillet:new-timer?mode=shutdown"));
    EXPECT_EQ(registry.schedulers().size(), 1u);
    EXPECT_EQ(Program::newTimerMode(
                  { QStringLiteral("quillet"), QStringLiteral("--new-timer"), QStringLiteral("repeat") }),
        QStringLiteral("repeat"));
    EXPECT_TRUE(Program::newTimerMode({ QStringLiteral("quillet") }).isEmpty());
}

// A later start's window is a timer too: at 1000 timers the request is refused in words and makes none.
TEST_F(AppDelegateTest, ANewTimerWindowAskedFromOutsideIsRefusedAt1000Timers)
{
    launch();
    while (registry.schedulers().size() < TimerAutomationHandler::maximumTimers - 1)
        registry.createScheduler();
    const QString url = QStringLiteral("quillet:new-timer?mode=relative");
    EXPECT_EQ(platform.applicationInstance->request(url), std::nullopt);
    ASSERT_EQ(registry.schedulers().size(), 1000u);

    const std::optional<QString> refusal = platform.applicationInstance->request(url);
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->contains(QLatin1String("1000 timers"))) << qPrintable(*refusal);
    EXPECT_EQ(registry.schedulers().size(), 1000u);
}

} // namespace
