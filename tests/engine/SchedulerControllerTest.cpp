#include "Days.h"
#include "EngineFixture.h"
#include "persistence/ScriptsModel.h"
#include "platform/Bundle.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using SchedulerControllerTest = EngineTest;

TEST_F(SchedulerControllerTest, CreateSchedulerSetsWhatIsGivenAndRegistersTheTimer)
{
    auto timer = registry.createScheduler(TimerMode::Daily, ActionsList::LogOut());
    EXPECT_EQ(timer->mode(), TimerMode::Daily);
    EXPECT_EQ(timer->actionType(), ActionsList::LogOut());
    EXPECT_FALSE(timer->executeAt());
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(registry.pausedSchedulers().count(timer->id()), 1u);

    auto plain = registry.createScheduler();
    EXPECT_EQ(plain->mode(), TimerMode::Relative);
    EXPECT_NE(plain->id(), timer->id());
    EXPECT_EQ(registry.schedulers().size(), 2u);

    // A timer brought back keeps its id; a second one under that id is refused.
    auto restored = registry.createScheduler(TimerMode::Repeat, ActionsList::Sleep(), QStringLiteral("A1"));
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->id(), QStringLiteral("A1"));
    EXPECT_EQ(registry.createScheduler(std::nullopt, std::nullopt, QStringLiteral("A1")), nullptr);
    EXPECT_EQ(registry.schedulers().size(), 3u);
}

// The check falls once a second and runs what is due within the next second: up to a second early.
TEST_F(SchedulerControllerTest, DueTimerRunsAtTheFirstCheckWithinOneSecondOfItsTime)
{
    const QDate today = TestPlatform::defaultStart().date();
    auto timer = startTimer(registry, countdownSpec(TimerMode::Relative, 599.25), ActionsList::ShutDown());
    platform.runLoop->advanceTo(QDateTime(today, QTime(12, 9, 58)));
    EXPECT_TRUE(platform.powerActions->performed.empty());
    platform.advance(1.0);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::ShutDown));
    EXPECT_FALSE(timer->isRunning());
    EXPECT_TRUE(registry.schedulers().empty());
    EXPECT_TRUE(cacheRecords().isEmpty());
}

TEST_F(SchedulerControllerTest, TwoTimersDueInOneSecondRunInOnePass)
{
    startCountdown(TimerMode::Relative, 10, ActionsList::Sleep());
    startCountdown(TimerMode::Relative, 10, ActionsList::LogOut());
    platform.advance(10);
    EXPECT_THAT(
        platform.powerActions->performed, UnorderedElementsAre(PowerAction::Sleep, PowerAction::LogOut));
}

TEST_F(SchedulerControllerTest, RepeatTimerIsReArmedUnderItsIdAsItsNextRun)
{
    auto timer = startCountdown(TimerMode::Repeat, 10);
    RecordingView view(timer);
    const QString firstId = timer->id();

    platform.advance(10);
    EXPECT_EQ(platform.powerActions->performed.size(), 1u);
    EXPECT_TRUE(timer->isRunning());
    EXPECT_EQ(timer->id(), firstId);
    EXPECT_EQ(timer->run(), 2);
    // Told once, running: never stopped on the way.
    EXPECT_THAT(view.events, ElementsAre(QStringLiteral("running 2 Sleep")));
    EXPECT_EQ(timer->executeAt(), platform.now().addSecs(10));
    const QList<SchedulerCache> records = cacheRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].id, timer->id());
    EXPECT_EQ(registry.schedulers().size(), 1u);
    EXPECT_EQ(registry.schedulers().count(timer->id()), 1u);

    platform.advance(10);
    EXPECT_EQ(platform.powerActions->performed.size(), 2u);
    // Its runs hold the one assertion it took at its start, not one more each.
    platform.advance(60);
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleSystemSleep), 1);
}

// A pass runs the timers that were due when it began: a run re-armed within the same second waits for
// the next pass.
TEST_F(SchedulerControllerTest, RunsEachTimerOncePerPass)
{
    // No lead: a later run shorter than the lead would wait for its warning.
    platform.defaults->set(DefaultsKeys::secondsBeforeNotification, 0);
    auto timer = startCountdown(TimerMode::Repeat, 0.5);
    RecordingView view(timer);

    platform.advance(1);
    EXPECT_EQ(platform.powerActions->performed.size(), 1u);
    EXPECT_EQ(timer->executeAt(), platform.now().addMSecs(500));
    platform.advance(1);
    EXPECT_EQ(platform.powerActions->performed.size(), 2u);
}

TEST_F(SchedulerControllerTest, DailyTimerIsReArmedForTheNextSelectedDay)
{
    const QTime eight(8, 0);
    const QDate tuesday = TestPlatform::defaultStart().date().addDays(1);
    platform.runLoop->advanceTo(QDateTime(tuesday, QTime(7, 59)));
    auto timer = startTimer(registry,
        clockSpec(TimerMode::Daily, eight, onlyDays({ TimerDaily::tuesday, TimerDaily::thursday })));
    EXPECT_EQ(timer->executeAt(), QDateTime(tuesday, eight));

    platform.advance(60);
    EXPECT_EQ(platform.powerActions->performed.size(), 1u);
    EXPECT_EQ(timer->executeAt(), QDateTime(tuesday.addDays(2), eight));
    EXPECT_TRUE(timer->isRunning());
}

// A due timer that cannot run must not hold up the others of the pass: a shutdown would miss its time.
// A script that cannot start is said and its run ends; a script whose record is gone is left to the
// failsafe, which says so.
TEST_F(SchedulerControllerTest, TimerThatCannotRunIsSkippedAndThePassGoesOn)
{
    // The registry visits its timers in the order of their ids: the two that cannot run come first.
    auto missing = startCountdown(
        TimerMode::Relative, 5, ActionsList::Script(QStringLiteral("no such record")), QStringLiteral("A"));
    auto unreadable = [&] {
        Scripts script;
        script.name = QStringLiteral("gone.bash");
        auto model = ScriptsModel::make();
        EXPECT_TRUE(model->add(script));
        return startCountdown(TimerMode::Relative, 5, ActionsList::Script(script.id), QStringLiteral("B"));
    }();
    auto shutdown = startCountdown(TimerMode::Relative, 5, ActionsList::ShutDown(), QStringLiteral("C"));

    platform.advance(5);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::ShutDown));
    EXPECT_FALSE(shutdown->isRunning());
    EXPECT_TRUE(missing->isRunning());
    EXPECT_TRUE(platform.log->out.contains(QStringLiteral("Nonexistent Action selected.")));
    EXPECT_FALSE(unreadable->isRunning());
    ASSERT_EQ(platform.notifications->delivered.size(), 1u);
    EXPECT_EQ(platform.notifications->delivered[0].second.informativeText,
        QStringLiteral(
            "Quillet could not run the script gone.bash: The script file is missing or cannot be read."));
    ASSERT_EQ(platform.crashReporter->errors.size(), 1u);
    EXPECT_EQ(platform.crashReporter->errors[0].domain, QStringLiteral("AppleScriptError"));
    EXPECT_TRUE(platform.log->system.filter(QStringLiteral("gone.bash")).size() > 0);
    EXPECT_TRUE(platform.scriptTasks->executed.isEmpty());
}

TEST_F(SchedulerControllerTest, ScriptTimerRunsItsFileFromTheScriptsFolder)
{
    Scripts script;
    script.name = QStringLiteral("Backup.bash");
    ASSERT_TRUE(ScriptsModel::make()->add(script));
    QDir().mkpath(Bundle::scriptsDirectory());
    QFile file(Bundle::scriptsDirectory() + QStringLiteral("/Backup.bash"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    auto timer = startCountdown(TimerMode::Relative, 5, ActionsList::Script(script.id));
    platform.advance(5);
    EXPECT_THAT(platform.scriptTasks->executed,
        ElementsAre(Bundle::scriptsDirectory() + QStringLiteral("/Backup.bash")));
    EXPECT_FALSE(timer->isRunning());
    EXPECT_FALSE(platform.powerAssertions->userActivity.isEmpty());
}

TEST_F(SchedulerControllerTest, PresetStartsAtOnceWithoutItsWindow)
{
    Prefabs preset;
    preset.action = 2;
    preset.length = 1800;
    preset.mode = 9;
    auto timer = registry.startPrefabTimer(preset);
    EXPECT_TRUE(timer->isRunning());
    EXPECT_EQ(timer->mode(), TimerMode::Relative);
    EXPECT_EQ(timer->actionType(), ActionsList::Sleep());
    EXPECT_EQ(timer->length(), 1800);
    EXPECT_EQ(timer->executeAt(), platform.now().addSecs(1800));

    preset.action = 99; // no action kind: the timer cannot start, and is not left behind
    EXPECT_FALSE(registry.startPrefabTimer(preset)->isRunning());
    EXPECT_EQ(registry.schedulers().size(), 1u);

    // In a clock-time mode the preset's picked time is a clock time, as in a timer window.
    preset.action = 2;
    preset.mode = 2;
    preset.length = 13 * 3600;
    EXPECT_EQ(registry.startPrefabTimer(preset)->executeAt(),
        QDateTime(TestPlatform::defaultStart().date(), QTime(13, 0)));
}

TEST_F(SchedulerControllerTest, ClosingTheWindowRemovesOnlyATimerThatIsNotRunning)
{
    auto idle = registry.createScheduler();
    auto running = startCountdown(TimerMode::Relative, 600);
    registry.windowWillClose(idle);
    registry.windowWillClose(running);
    EXPECT_EQ(registry.schedulers().count(idle->id()), 0u);
    EXPECT_EQ(registry.schedulers().count(running->id()), 1u);
}

TEST_F(SchedulerControllerTest, StopAllTimersStopsTheRunningOnesAsByTheUser)
{
    auto a = startCountdown(TimerMode::Repeat, 600);
    auto b = startCountdown(TimerMode::Relative, 600);
    auto idle = registry.createScheduler();
    registry.stopAllTimers();
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(registry.schedulers().size(), 1u);
    EXPECT_TRUE(cacheRecords().isEmpty());
}

} // namespace
