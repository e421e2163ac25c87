#include "Days.h"
#include "EngineFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using MissedRunTest = EngineTest;

QStringList deliveredTexts(const FakeNotificationCenter& center)
{
    QStringList texts;
    for (const auto& [id, content] : center.delivered)
        texts << content.informativeText;
    return texts;
}

// The laptop closed at 12:05 and opened nine hours later: a shutdown set for 12:10 must not happen
// under its user's hands. The user is told instead.
TEST_F(MissedRunTest, RunDueDuringASleepIsMissedAndSaid)
{
    auto timer = startCountdown(TimerMode::Relative, 600, ActionsList::ShutDown());
    platform.advance(300);
    platform.runLoop->sleep(9 * 3600);
    platform.powerActions->wake(); // the check looks at once, not at its next tick
    EXPECT_THAT(platform.powerActions->performed, IsEmpty());
    EXPECT_FALSE(timer->isRunning());
    EXPECT_TRUE(cacheRecords().isEmpty());
    EXPECT_THAT(deliveredTexts(*platform.notifications),
        ElementsAre(QStringLiteral("Action Shutdown was not executed, sorry.")));
    platform.advance(3600);
    EXPECT_THAT(platform.powerActions->performed, IsEmpty());
}

// A busy machine is late by seconds, not minutes: that run still happens.
TEST_F(MissedRunTest, RunThirtySecondsLateStillHappens)
{
    startCountdown(TimerMode::Relative, 10, ActionsList::Sleep());
    platform.runLoop->sleep(40);
    platform.advance(1);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
}

// A nightly timer slept over still runs tonight: Repeat on its cadence, Daily on its next day.
TEST_F(MissedRunTest, RepeatAndDailyGoOnWithTheirNextRun)
{
    const QDateTime start = platform.now();
    auto repeat = startCountdown(TimerMode::Repeat, 600);
    auto daily = startTimer(registry,
        clockSpec(TimerMode::Daily, start.addSecs(900).time(),
            onlyDays({ TimerDaily::monday, TimerDaily::wednesday })),
        ActionsList::LogOut());

    platform.advance(300);
    platform.runLoop->sleep(1800); // 25 minutes past the Repeat's run, 10 past the Daily's
    platform.advance(1);
    EXPECT_THAT(platform.powerActions->performed, IsEmpty());
    EXPECT_EQ(repeat->executeAt(), start.addSecs(2400)); // five minutes after the wake
    EXPECT_EQ(daily->executeAt(), start.addDays(2).addSecs(900)); // Wednesday, same time
    EXPECT_TRUE(repeat->isRunning());
    EXPECT_TRUE(daily->isRunning());
    EXPECT_EQ(cacheRecords().size(), 2);

    platform.advance(299);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
}

// A run that cannot happen (its script's record is gone) is reported within a minute also when no
// window watches the timer.
TEST_F(MissedRunTest, RunThatCannotHappenIsReportedWithoutAWindow)
{
    auto timer = startCountdown(TimerMode::Relative, 10, ActionsList::Script(QStringLiteral("gone")));
    platform.advance(70);
    EXPECT_TRUE(timer->isRunning());
    platform.advance(1);
    EXPECT_THAT(deliveredTexts(*platform.notifications),
        ElementsAre(QStringLiteral("Action Script was not executed, sorry.")));
    EXPECT_FALSE(timer->isRunning());
}

// An idle Quillet does not wake: the check runs only while a timer runs.
TEST_F(MissedRunTest, CheckRunsOnlyWhileATimerRuns)
{
    registry.createScheduler();
    platform.advance(3600);
    EXPECT_EQ(platform.runLoop->firedCount(), 0);

    auto timer = startCountdown(TimerMode::Relative, 600);
    platform.advance(10);
    EXPECT_GE(platform.runLoop->firedCount(), 10);
    timer->stopWithUser(true);
    platform.advance(61); // the sleep assertions go a minute after the stop
    const int fired = platform.runLoop->firedCount();
    platform.advance(3600);
    EXPECT_EQ(platform.runLoop->firedCount(), fired);
    EXPECT_EQ(platform.runLoop->pendingCount(), 0);
}

// The warning before a run counts from the moment Start is pressed, not from when the timer was made.
TEST_F(MissedRunTest, WarningDependsOnTheStartOfTheRunOnly)
{
    auto timer = registry.createScheduler(TimerMode::Relative, ActionsList::Sleep());
    platform.advance(3600);
    ASSERT_TRUE(timer->start(countdownSpec(TimerMode::Relative, 20)));
    EXPECT_EQ(timer->startedAt(), platform.now());
    platform.advance(20);
    EXPECT_THAT(platform.notifications->delivered, IsEmpty()); // a 30-second lead does not fit
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
}

// The once-a-second check falls at any phase of the second, so a run may fire up to a second before
// its time. Whatever the phase, each mode runs once per run, and the next run is the right one.
struct PhaseCase
{
    TimerMode mode;
    double phase;
};

void PrintTo(const PhaseCase& c, std::ostream* os)
{
    *os << timerModeCaseName(c.mode).toStdString() << " at phase " << c.phase;
}

class RunAtAnyPhase : public EngineTest, public testing::WithParamInterface<PhaseCase>
{ };

TEST_P(RunAtAnyPhase, RunsOnceAndArmsTheRightNextRun)
{
    const auto [mode, phase] = GetParam();
    const QDateTime start = platform.now();
    // The check starts with the first running timer: a far one sets its phase.
    platform.advance(phase);
    startCountdown(TimerMode::Relative, 86400 * 3, ActionsList::LogOut());
    platform.runLoop->advanceTo(start.addSecs(1));

    const QDateTime time = start.addSecs(21);
    const TimerSpec timerSpec
        = isCountdownMode(mode) ? countdownSpec(mode, 20) : clockSpec(mode, time.time());
    auto timer = startTimer(registry, timerSpec, ActionsList::Sleep(), time);

    platform.runLoop->advanceTo(start.addSecs(40));
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
    switch (mode) {
    case TimerMode::Relative:
    case TimerMode::Absolute:
        EXPECT_FALSE(timer->isRunning());
        break;
    case TimerMode::Repeat:
        EXPECT_EQ(timer->executeAt(), time.addSecs(20));
        break;
    case TimerMode::Daily:
        EXPECT_EQ(timer->executeAt(), time.addDays(1));
        break;
    case TimerMode::ProgramEnd:
        FAIL() << "no date to run at";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RunAtAnyPhase,
    testing::Values(PhaseCase { TimerMode::Relative, 0.33 }, PhaseCase { TimerMode::Absolute, 0.33 },
        PhaseCase { TimerMode::Repeat, 0.67 }, PhaseCase { TimerMode::Daily, 0.33 },
        PhaseCase { TimerMode::Daily, 0.67 }));

} // namespace
