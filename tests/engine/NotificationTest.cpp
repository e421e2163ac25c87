/*
 * Tests a running timer's warning notification. It is shown the fixture's 30 s lead before a run,
 * only when that lead fits, and never after a stop. Its "+10 min" button postpones the timer that
 * made it. Each test moves the fake platform clock with advance and then reads what the fake
 * notification center showed or delivered, which power actions ran and which records the store
 * keeps.
 */
#include "EngineFixture.h"
#include "engine/UserNotification.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using NotificationTest = EngineTest;

// Returns the text only when exactly one notification is shown, and an empty string otherwise, so
// a match cannot come from one of several.
QString onlyShownText(const FakeNotificationCenter& center)
{
    return center.shown.size() == 1 ? center.shown.begin()->second.informativeText : QString();
}

// The whole road of a timer: notified at 9:30, postponed to 20:00, run once, its record gone, its
// assertions released a minute after the stop.
TEST_F(NotificationTest, RelativeTimerIsNotifiedPostponedRunOnceAndCleanedUp)
{
    auto timer = startCountdown(TimerMode::Relative, 600);

    // A 600 s run with a 30 s lead has its warning due at 570: nothing is shown at 569, and it is
    // shown at 570.
    platform.advance(569);
    EXPECT_TRUE(platform.notifications->shown.empty());
    platform.advance(1);
    ASSERT_EQ(platform.notifications->shown.size(), 1u);
    const auto& [id, shown] = *platform.notifications->shown.begin();
    EXPECT_EQ(shown.title, QStringLiteral("Quillet"));
    EXPECT_EQ(shown.informativeText, QStringLiteral("Action Sleep will run soon!"));
    EXPECT_EQ(shown.actionButtonTitle, QStringLiteral("+10 min"));
    EXPECT_EQ(timer->notification()->deliveryDate(), platform.now());

    // Clicked at 580, the run moves ten minutes from its execution date, 600 + 600 = 1200, not
    // from the click, and the shown warning is taken down.
    platform.advance(10);
    platform.notifications->activate(id);
    EXPECT_EQ(timer->executeAt(), TestPlatform::defaultStart().addSecs(1200));
    EXPECT_TRUE(platform.notifications->shown.empty());

    // Now at 1169; the new warning is due at 1200 - 30 = 1170, one second later, and the action
    // comes 30 s after that.
    platform.advance(1169 - 580);
    EXPECT_TRUE(platform.powerActions->performed.empty());
    platform.advance(1);
    EXPECT_EQ(onlyShownText(*platform.notifications), QStringLiteral("Action Sleep will run soon!"));
    platform.advance(30);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
    EXPECT_FALSE(timer->isRunning());
    EXPECT_TRUE(cacheRecords().isEmpty());
    EXPECT_TRUE(platform.notifications->shown.empty());

    // Power assertions stay held for a minute after the stop at 1200 and are released at 1260; an
    // hour later there is still only one run.
    platform.advance(59);
    EXPECT_GT(platform.powerAssertions->heldCount(), 0);
    platform.advance(1);
    EXPECT_EQ(platform.powerAssertions->heldCount(), 0);
    platform.advance(3600);
    EXPECT_EQ(platform.powerActions->performed.size(), 1u);
}

TEST_F(NotificationTest, NotificationOnlyWhenTheLeadTimeFitsBeforeTheRun)
{
    // A 30 s timer equals the lead, so it gets no warning. The 31 s timer, started at 29, has its
    // warning due at 29 + 31 - 30 = 30, and the 0.999 / 0.001 split shows it is not shown early.
    startCountdown(TimerMode::Relative, 30);
    platform.advance(29);
    EXPECT_TRUE(platform.notifications->delivered.empty());

    startCountdown(TimerMode::Relative, 31);
    platform.advance(0.999);
    EXPECT_TRUE(platform.notifications->delivered.empty());
    platform.advance(0.001);
    EXPECT_EQ(platform.notifications->delivered.size(), 1u);
}

TEST_F(NotificationTest, StoppedTimerNeverShowsItsNotification)
{
    auto timer = startCountdown(TimerMode::Relative, 600);
    timer->stopWithUser(true);
    platform.advance(600);
    EXPECT_TRUE(platform.notifications->delivered.empty());
}

TEST_F(NotificationTest, NotificationWhoseMomentHasPassedIsDeliveredAtOnce)
{
    // A notification scheduled in the past is shown on the next run-loop pass, and its delivery
    // date is that pass's time, not the requested one.
    auto notification = UserNotification::make(QStringLiteral("Quillet"), QStringLiteral("late"));
    notification->scheduleInternallyAt(platform.now().addSecs(-10));
    platform.runLoop->runDue();
    EXPECT_EQ(onlyShownText(*platform.notifications), QStringLiteral("late"));
    EXPECT_EQ(notification->deliveryDate(), platform.now());
    notification->remove();
    EXPECT_TRUE(platform.notifications->shown.empty());
}

// "+10 min" on a Shutdown warning must postpone the shutdown, not whichever timer notified last.
TEST_F(NotificationTest, ActivationPostponesTheTimerThatMadeTheNotification)
{
    auto shutdown = startCountdown(TimerMode::Relative, 600, ActionsList::ShutDown());
    platform.advance(100);
    // The shutdown's warning is due at 570 and the sleep's at 670, so at 570 only the shutdown's
    // is shown.
    auto sleep = startCountdown(TimerMode::Relative, 600, ActionsList::Sleep());
    platform.advance(470);
    ASSERT_EQ(platform.notifications->shown.size(), 1u);
    const NotificationCenter::Id shutdownNotification = platform.notifications->shown.begin()->first;

    platform.notifications->activate(shutdownNotification);
    EXPECT_EQ(shutdown->executeAt(), TestPlatform::defaultStart().addSecs(1200));
    EXPECT_EQ(sleep->executeAt(), TestPlatform::defaultStart().addSecs(700));

    // Another program's notification id, and one of ours that is gone, change nothing.
    platform.notifications->activate(9999);
    // The first activation took this notification down, so clicking its id again leaves the
    // shutdown at 1200.
    platform.notifications->activate(shutdownNotification);
    EXPECT_EQ(shutdown->executeAt(), TestPlatform::defaultStart().addSecs(1200));
}

// The notification holds its timer weakly: a stopped timer is gone with its last owner, and a late
// click on its notification arms nothing.
TEST_F(NotificationTest, ActivationOfATimerThatIsGoneIsIgnored)
{
    NotificationCenter::Id id = 0;
    std::weak_ptr<Scheduler> gone;
    {
        auto timer = startCountdown(TimerMode::Relative, 600);
        gone = timer;
        platform.advance(570);
        id = platform.notifications->shown.begin()->first;
        // Stopping removes the timer from the registry, so the local pointer is its last owner and
        // the timer dies at the closing brace.
        registry.stopAllTimers();
    }
    EXPECT_TRUE(gone.expired());
    platform.notifications->activate(id);
    EXPECT_TRUE(registry.schedulers().empty());
    EXPECT_TRUE(cacheRecords().isEmpty());
    platform.advance(1200);
    // Only the warning from 570 was ever delivered, and nothing runs at the old time of 600.
    EXPECT_EQ(platform.notifications->delivered.size(), 1u);
    EXPECT_TRUE(platform.powerActions->performed.empty());
}

struct PostponeCase
{
    TimerMode mode;
};

void PrintTo(const PostponeCase& c, std::ostream* os)
{
    *os << timerModeCaseName(c.mode).toStdString();
}

class PostponeEveryMode : public NotificationTest, public testing::WithParamInterface<PostponeCase>
{ };

// A Daily timer kept its time and a Repeat timer restarted its length: the user's postpone did nothing.
TEST_P(PostponeEveryMode, MovesTheRunByTenMinutesFromItsExecutionDate)
{
    const TimerMode mode = GetParam().mode;
    const QTime time(12, 10);
    auto timer = registry.createScheduler(mode, ActionsList::Sleep());
    RecordingView view(timer);
    ASSERT_TRUE(timer->start(isCountdownMode(mode) ? countdownSpec(mode, 600) : clockSpec(mode, time)));
    // Both the 600 s countdown and the 12:10 clock time land at start + 600, so every mode is
    // postponed from the same execution date.
    ASSERT_EQ(timer->executeAt(), TestPlatform::defaultStart().addSecs(600));

    platform.advance(580);
    platform.notifications->activate(platform.notifications->shown.begin()->first);
    EXPECT_EQ(timer->executeAt(), TestPlatform::defaultStart().addSecs(1200));
    EXPECT_TRUE(timer->isRunning());
    const QList<SchedulerCache> records = cacheRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].executeAt, TestPlatform::defaultStart().addSecs(1200));

    // At 1200 the postponed run fires once. Repeat then re-arms by its length from now, and Daily
    // goes to 12:10 on the next day, so the postpone did not shift either cadence.
    platform.advance(620);
    EXPECT_EQ(platform.powerActions->performed.size(), 1u);
    if (mode == TimerMode::Repeat) {
        EXPECT_EQ(timer->executeAt(), platform.now().addSecs(600)); // re-armed by its length again
    }
    if (mode == TimerMode::Daily) {
        EXPECT_EQ(timer->executeAt(), QDateTime(TestPlatform::defaultStart().date().addDays(1), time));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, PostponeEveryMode,
    testing::Values(PostponeCase { TimerMode::Relative }, PostponeCase { TimerMode::Absolute },
        PostponeCase { TimerMode::Repeat }, PostponeCase { TimerMode::Daily }));

} // namespace
