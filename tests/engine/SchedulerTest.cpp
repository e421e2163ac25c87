/*
 * Exercises the timer scheduler through the shared engine fixture. A scheduler is created from the
 * registry, or made on its own, and started with a countdown or clock spec. It is then checked
 * through the registry, the fake platform's power assertions and power actions, a recording view
 * and the cache records in the object store. The fake clock moves only through advance, so runs,
 * notifications and the delayed release of assertions happen at exact simulated seconds. Scoped
 * store faults show that persistence failures are reported while the timer itself keeps going.
 */
#include "Days.h"
#include "EngineFixture.h"
#include "StoreFault.h"
#include "engine/UserNotification.h"
#include "persistence/DayList.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, ScheduleArmsWritesTheCacheRecordRegistersAndTakesTheAssertion)
{
    auto timer = registry.createScheduler(TimerMode::Repeat, ActionsList::Restart());
    // The view is attached before start so that the start's own "running" event is the first one
    // it records.
    RecordingView view(timer);
    // A 600-second Repeat, so the record's executeAt below is the fake clock's now plus 600.
    ASSERT_TRUE(timer->start(countdownSpec(TimerMode::Repeat, 600)));

    EXPECT_TRUE(timer->isRunning());
    EXPECT_EQ(timer->startedAt(), platform.now());
    ASSERT_TRUE(timer->action());
    EXPECT_EQ(timer->action()->action, ActionsList::Restart());
    EXPECT_EQ(registry.runningSchedulers().count(timer->id()), 1u);
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleSystemSleep), 1);
    EXPECT_THAT(view.events, ElementsAre(QStringLiteral("running 1 Restart")));

    const QList<SchedulerCache> records = cacheRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].id, timer->id());
    EXPECT_EQ(records[0].name, QStringLiteral("Restart"));
    // The record stores the action as its integer code (1 for Restart, as the ActionCode test
    // decodes) and the mode as its raw value, 3 for Repeat.
    EXPECT_EQ(records[0].action, 1);
    EXPECT_EQ(records[0].mode, 3);
    EXPECT_EQ(records[0].length, 600);
    EXPECT_EQ(records[0].executeAt, platform.now().addSecs(600));
    // A countdown spec leaves all seven days selected, and the record keeps them as a day list
    // that decodes back to seven entries.
    EXPECT_EQ(daysFromDayList(records[0].days).size(), 7u);
}

TEST_F(SchedulerTest, FailuresLeaveWhatEarlierStepsSet)
{
    auto timer = registry.createScheduler();
    // The date is checked before the action: this timer has no action yet, and the error is still
    // InvalidDate.
    auto noDate = timer->start(TimerSpec {}); // a countdown without a length
    ASSERT_FALSE(noDate);
    EXPECT_EQ(noDate.error().kind, TimerError::Case::InvalidDate);
    EXPECT_EQ(noDate.error().localizedDescription(), QStringLiteral("Invalid Date: nil."));
    // The failed start leaves startedAt at the current time rather than clearing it.
    EXPECT_EQ(timer->startedAt(), platform.now());

    // With a valid 60-second date the next check is reached, and the missing action now gives
    // InvalidAction.
    auto noAction = timer->start(countdownSpec(TimerMode::Relative, 60));
    ASSERT_FALSE(noAction);
    EXPECT_EQ(noAction.error().kind, TimerError::Case::InvalidAction);
    EXPECT_EQ(noAction.error().localizedDescription(), QStringLiteral("Invalid Action: nil."));
    EXPECT_FALSE(timer->action());

    timer->setActionType(ActionsList::Sleep());
    // Even with an action set, a length of -1 puts the run in the past and fails as InvalidDate,
    // leaving no record and no assertion behind.
    auto past = timer->start(countdownSpec(TimerMode::Relative, -1));
    ASSERT_FALSE(past);
    EXPECT_EQ(past.error().kind, TimerError::Case::InvalidDate);
    EXPECT_FALSE(timer->isRunning());
    EXPECT_TRUE(cacheRecords().isEmpty());
    // heldCount() without a type counts the assertions of every type.
    EXPECT_EQ(platform.powerAssertions->heldCount(), 0);

    // Nor a restored run whose time has passed: it would act at once, without its warning.
    EXPECT_FALSE(timer->start(clockSpec(TimerMode::Absolute, QTime(11, 0)), platform.now().addSecs(-1)));
    EXPECT_FALSE(timer->isRunning());
    // A Daily timer without a selected day has no date.
    EXPECT_FALSE(timer->start(clockSpec(TimerMode::Daily, QTime(13, 0), TimerDays {})));
}

TEST_F(SchedulerTest, ZeroSecondCountdownIsAcceptedAndRunsAtTheNextCheck)
{
    // startCountdown's default action is Sleep, so the zero-length run shows up as one Sleep among
    // the fake power actions.
    startCountdown(TimerMode::Relative, 0);
    // The run is not made inside start; it waits for the scheduler's next check, which one
    // simulated second reaches.
    platform.advance(1.0);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
}

TEST_F(SchedulerTest, StopByTheUserEndsTheRunAndReleasesTheAssertionsAMinuteLater)
{
    auto timer = startCountdown(TimerMode::Repeat, 600);
    RecordingView view(timer);
    platform.advance(100);
    timer->stopWithUser(true);

    EXPECT_FALSE(timer->isRunning());
    EXPECT_FALSE(timer->action());
    EXPECT_FALSE(timer->startedAt());
    EXPECT_TRUE(registry.schedulers().empty());
    EXPECT_TRUE(cacheRecords().isEmpty());
    // The stop clears action, startedAt, the registry entry and the record before the view hears
    // of it, and the event already names the action.
    EXPECT_THAT(view.events, ElementsAre(QStringLiteral("stopped by user Sleep")));

    // The assertions outlive the stop by one minute: at 59.9 s one is still held, and the last 0.1
    // s reaching 60 s releases it.
    platform.advance(59.9);
    EXPECT_EQ(platform.powerAssertions->heldCount(), 1);
    platform.advance(0.1);
    EXPECT_EQ(platform.powerAssertions->heldCount(), 0);
}

TEST_F(SchedulerTest, CanStart)
{
    // Made outside the registry and without an action, so canStart can be checked before any
    // action kind is chosen.
    auto timer = Scheduler::make();
    EXPECT_FALSE(timer->canStart(countdownSpec(TimerMode::Relative, 10))); // no action kind
    timer->setActionType(ActionsList::Sleep());
    EXPECT_TRUE(timer->canStart(countdownSpec(TimerMode::Relative, 10)));
    // A Relative of 0 is accepted, while a Repeat of 0 is refused, because every repeat would act
    // at once.
    EXPECT_FALSE(timer->canStart(countdownSpec(TimerMode::Repeat, 0))); // would act at once
    EXPECT_TRUE(timer->canStart(clockSpec(TimerMode::Daily, QTime(11, 0))));
    EXPECT_FALSE(timer->canStart(clockSpec(TimerMode::Daily, QTime(11, 0), TimerDays {})));
    // remaining() is empty until a run is armed; after a 1-second start with no time advanced it
    // is exactly 1.0.
    EXPECT_FALSE(timer->remaining());
    ASSERT_TRUE(timer->start(countdownSpec(TimerMode::Relative, 1)));
    EXPECT_DOUBLE_EQ(*timer->remaining(), 1.0);

    // Absolute starts without an action, and then fails with the timer's error.
    EXPECT_TRUE(Scheduler::make()->canStart(clockSpec(TimerMode::Absolute, QTime(11, 0))));
}

TEST_F(SchedulerTest, ObservedPropertiesTellTheViewAndRescheduleARunningTimer)
{
    auto timer = startCountdown(TimerMode::Relative, 600);
    RecordingView view(timer);
    const QString id = timer->id();

    timer->setActionType(ActionsList::Restart());
    EXPECT_TRUE(timer->isRunning());
    EXPECT_EQ(timer->id(), id);
    EXPECT_EQ(timer->action()->action, ActionsList::Restart());
    // The reschedule keeps the length and id; with no time passed the run is still start plus 600.
    EXPECT_EQ(timer->executeAt(), platform.now().addSecs(600));
    // Told once, when the change is done: never a stop in the middle of it.
    EXPECT_THAT(view.events, ElementsAre(QStringLiteral("running 1 Restart")));
    // Still one record, now named after the new action.
    const QList<SchedulerCache> records = cacheRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].name, QStringLiteral("Restart"));

    timer->stopWithUser(true);
    view.events.clear();
    // On a stopped timer each setter reports the stopped state again, so two setters give two
    // identical events.
    timer->setActionType(ActionsList::Sleep());
    timer->setMode(TimerMode::Daily);
    EXPECT_THAT(view.events,
        ElementsAre(QStringLiteral("stopped by user Sleep"), QStringLiteral("stopped by user Sleep")));
    EXPECT_FALSE(timer->isRunning());
}

// Two records would restore the timer twice; two notifications would show one run twice.
TEST_F(SchedulerTest, ChangingARunningDailyTimerLeavesOneRecordAndOneNotification)
{
    auto timer = startTimer(registry, clockSpec(TimerMode::Daily, QTime(12, 15)));
    timer->setActionType(ActionsList::Restart());
    // Selecting only Monday is stored as day list "2", since day numbers run from 1 for Sunday to
    // 7 for Saturday.
    timer->setDays(onlyDays({ TimerDaily::monday }));

    const QList<SchedulerCache> records = cacheRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].id, timer->id());
    EXPECT_EQ(records[0].days, QStringLiteral("2"));
    platform.advance(880); // past the notification's moment, before the run
    // One notification despite the two changes made before it was due.
    EXPECT_EQ(shownNotifications(), 1);
    EXPECT_EQ(registry.schedulers().size(), 1u);
    // Other days move the run to the next of them.
    timer->setDays(onlyDays({ TimerDaily::tuesday }));
    // Tuesday alone moves the run to tomorrow's date, so the fake clock's day is a Monday.
    EXPECT_EQ(timer->executeAt(), QDateTime(platform.now().date().addDays(1), QTime(12, 15)));
}

TEST_F(SchedulerTest, StoreFailuresAreReportedAndTheTimerRunsAllTheSame)
{
    std::shared_ptr<Scheduler> timer;
    {
        // The write fault makes the record fail during start; one error reaches the crash reporter
        // under the store's domain, and the timer runs anyway.
        ScopedStoreFault fault(ScopedStoreFault::Kind::Write);
        timer = startCountdown(TimerMode::Relative, 600);
        EXPECT_TRUE(timer->isRunning());
        ASSERT_EQ(platform.crashReporter->errors.size(), 1u);
        EXPECT_EQ(platform.crashReporter->errors[0].domain, QStringLiteral("ObjectStoreErrorDomain"));
    }
    {
        ScopedStoreFault fault(ScopedStoreFault::Kind::Open);
        // Closing every store makes the stop reopen it, and that reopening fails under the Open
        // fault.
        ObjectStore::closeAll();
        timer->stopWithUser(true);
        EXPECT_FALSE(timer->isRunning());
        // The stop still ends the run and adds a second reported error.
        EXPECT_EQ(platform.crashReporter->errors.size(), 2u);
    }
}

// Each run replaces the timer's record. Done in two transactions, a failure (or a kill) between them
// would leave no record (the timer lost at the next start) or two (restored, and run, twice).
TEST_F(SchedulerTest, EachRunReplacesTheRecordInOneTransaction)
{
    // The same run is repeated with the add failing and then with the delete failing, so each half
    // of the replacement is covered.
    for (ScopedStoreFault::Kind failing : { ScopedStoreFault::Kind::Add, ScopedStoreFault::Kind::Delete }) {
        auto timer = startCountdown(TimerMode::Repeat, 10);
        const QList<SchedulerCache> before = cacheRecords();
        ASSERT_EQ(before.size(), 1);
        {
            ScopedStoreFault fault(failing);
            // At 10 s the Repeat runs and re-arms; the record replacement this triggers fails
            // under the fault.
            platform.advance(10); // the run, and the next one armed
            ASSERT_EQ(timer->run(), 2);
            // postpone tries one more replacement under the same fault.
            timer->postpone(60);
        }
        const QList<SchedulerCache> after = cacheRecords();
        ASSERT_EQ(after.size(), 1);
        EXPECT_EQ(after[0].id, timer->id());
        // The surviving record still has the executeAt written at start, so no failed replacement
        // dropped the old record or added a second.
        EXPECT_EQ(after[0].executeAt, before[0].executeAt); // the last one written
        timer->stopWithUser(true);
        EXPECT_TRUE(cacheRecords().isEmpty());
    }
}

} // namespace
