#include "AppFixture.h"
#include "StoreFault.h"
#include "app/Program.h"
#include "app/RestoreOffer.h"
#include "app/RestoreViewController.h"
#include "app/TimerAutomationHandler.h"
#include "engine/Scheduler.h"
#include "persistence/StoppedTimers.h"
#include "scripts/Document.h"
#include "scripts/DocumentController.h"
#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"
#include "scripts/ScriptWindow.h"
#include "scripts/ScriptsUi.h"
#include "timerui/SchedulerWindowController.h"

#include <QFile>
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

// A later start always shows something: a minimised window comes forward.
TEST_F(AppDelegateTest, ReopenBringsAMinimisedWindowForward)
{
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    launch();
    QWidget* window = nullptr;
    for (QWidget* each : QApplication::topLevelWidgets()) {
        if (each->isVisible() && each->inherits("QMainWindow"))
            window = each;
    }
    ASSERT_TRUE(window);
    window->setWindowState(Qt::WindowMinimized);
    platform.applicationInstance->request({});
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window->isVisible());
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

// Quit asks for each edited script as closing its window would, before Quillet ends: Cancel keeps
// Quillet and that script; once every one is answered, Quillet ends without being asked again.
TEST_F(AppDelegateTest, QuitAsksForEveryEditedScriptFirst)
{
    ScriptsUi::registerControllers(*platform.storyboard);
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    launch();
    for (const QString& name : { QStringLiteral("One"), QStringLiteral("Two") })
        platform.applicationInstance->request(
            QStringLiteral("quillet://new?v=1&name=%1&script=log").arg(name));
    const auto& documents = delegate.documentController()->documents();
    ASSERT_EQ(documents.size(), 2u);

    platform.alerts->respond(AlertResponse { AlertResponse::firstButtonReturn + 1 }); // Don't Save
    platform.alerts->respond(AlertResponse { AlertResponse::firstButtonReturn + 2 }); // Cancel
    EXPECT_FALSE(delegate.terminate());
    ASSERT_EQ(platform.alerts->shown.size(), 2u);
    EXPECT_TRUE(platform.alerts->shown[0].messageText.contains(QStringLiteral("“One”")));
    EXPECT_TRUE(platform.alerts->shown[1].messageText.contains(QStringLiteral("“Two”")));
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents.front()->displayName(), QStringLiteral("Two"));

    platform.alerts->respond(AlertResponse { AlertResponse::firstButtonReturn + 1 }); // Don't Save
    EXPECT_TRUE(delegate.terminate());
    EXPECT_EQ(platform.alerts->shown.size(), 3u);
    EXPECT_TRUE(documents.empty());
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

// Timers that fell due while Quillet was not running are told by name and time, once: their records go,
// and the start goes on to its first window.
TEST_F(AppDelegateTest, MissedTimersAreToldAndTheFirstWindowOpens)
{
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    const SchedulerCache missed = addRecord(2, platform.now().addSecs(-3600), 0, {}, 0);
    launch();
    ASSERT_EQ(platform.alerts->shown.size(), 1u);
    EXPECT_EQ(platform.alerts->shown[0].messageText, QStringLiteral("Missed timers"));
    EXPECT_THAT(platform.alerts->shown[0].informativeText.toStdString(),
        testing::HasSubstr(RestoreOffer::describeMissed(missed).toStdString()));
    EXPECT_EQ(cacheRecordCount(), 0);
    EXPECT_EQ(visibleTimerWindows(), 1);
    EXPECT_TRUE(registry.runningSchedulers().empty());
}

// A timer stopped while its record could not be deleted never comes back: the delete is tried again
// before the offer, and while the store still refuses it, the stop is remembered.
TEST_F(AppDelegateTest, AStoppedTimerWhoseRecordStayedIsNeverOffered)
{
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    for (const bool writable : { true, false }) {
        SCOPED_TRACE(writable ? "writable store" : "store refusing writes");
        const SchedulerCache stopped = addRecord(1, platform.now().addSecs(600), 0, {}, 1);
        StoppedTimers::remember(stopped.id);
        {
            std::optional<ScopedStoreFault> fault;
            if (!writable)
                fault.emplace(ScopedStoreFault::Kind::Write);
            launch();
        }
        EXPECT_TRUE(platform.alerts->shown.empty());
        EXPECT_TRUE(registry.runningSchedulers().empty());
        EXPECT_EQ(cacheRecordCount(), writable ? 0 : 1);
        EXPECT_EQ(StoppedTimers::contains(stopped.id), !writable);
    }
}

// Without its store Quillet keeps no timer: it says what failed and where, opens nothing, and the
// program ends with a status that says so.
TEST_F(AppDelegateTest, AStoreThatCannotBeOpenedIsToldAndQuilletEnds)
{
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    ScopedStoreFault fault(ScopedStoreFault::Kind::Open);
    launch();
    ASSERT_EQ(platform.alerts->shown.size(), 1u);
    EXPECT_EQ(platform.alerts->shown[0].style, AlertContent::Style::Critical);
    EXPECT_THAT(platform.alerts->shown[0].informativeText.toStdString(),
        testing::HasSubstr(RecordStore::configuration().path.toStdString()));
    EXPECT_TRUE(delegate.storeFailure());
    EXPECT_EQ(visibleTimerWindows(), 0);
    EXPECT_FALSE(delegate.shouldKeepRunning());
}

// What the launch set aside (here a damaged store) is told once on screen, with where the copy is.
TEST_F(AppDelegateTest, ADamagedStoreMovedAsideIsToldWithItsCopy)
{
    platform.defaults->set(DefaultsKeys::alreadyLaunched, true);
    ObjectStore::closeAll();
    QFile file(RecordStore::configuration().path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("not a store").repeated(500));
    file.close();
    launch();
    ASSERT_EQ(platform.notifications->delivered.size(), 1u);
    const QString body = platform.notifications->delivered[0].second.informativeText;
    EXPECT_THAT(body.toStdString(),
        testing::HasSubstr((RecordStore::configuration().path + ".corrupt-").toStdString()));
    EXPECT_EQ(visibleTimerWindows(), 1);
}

} // namespace
