/*
 * Tests timers that wait for a watched program to end. A start checks the chosen process identity
 * and is refused if that program is gone or its PID now names another process. While waiting,
 * nothing is queued on the run loop and the fake watcher holds one watch. When the program ends,
 * the warning shows at once and the action is armed the lead time later, never less than 10 s, and
 * the stored record changes from the watched program to that moment.
 */
#include "EngineFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ProgramEndTest : public EngineTest
{
protected:
    // Starts a program-end timer on the given process under the name rsync, which the refusal text
    // and whenText then use.
    std::shared_ptr<Scheduler> waitFor(
        const ProcessIdentity& identity, ActionsList action = ActionsList::Sleep())
    {
        return startTimer(registry, programSpec(identity, QStringLiteral("rsync")), action);
    }

    // Reference into the platform's fake process watcher, through which tests start and end fake
    // processes.
    FakeProcessWatcher& processes = *platform.processes;
};

// One lead setting and the delay it gives after the program ends; settings under 10 s give 10.
struct LeadCase
{
    int lead; // the setting
    int actsAfter; // seconds from the program's end to the action
};

void PrintTo(const LeadCase& c, std::ostream* os)
{
    *os << "lead " << c.lead << " s";
}

class ProgramEndLeadTest : public ProgramEndTest, public testing::WithParamInterface<LeadCase>
{ };

// Waiting costs nothing: no timer of the run loop, not even the execution check. The warning comes the
// moment the program ends, the action the lead time later, never sooner than 10 s, and once.
TEST_P(ProgramEndLeadTest, WarnsWhenTheProgramEndsAndActsTheLeadLater)
{
    platform.defaults->set(DefaultsKeys::secondsBeforeNotification, GetParam().lead);
    auto timer = waitFor(processes.start(4242, QStringLiteral("rsync")));
    ASSERT_TRUE(timer->isRunning());
    EXPECT_FALSE(timer->executeAt());
    EXPECT_EQ(timer->whenText(), QStringLiteral("when rsync ends"));
    // A waiting timer has no execution date and nothing pending on the run loop, and two hours of
    // advancing fire nothing.
    EXPECT_EQ(platform.runLoop->pendingCount(), 0);

    platform.advance(7200);
    EXPECT_EQ(platform.runLoop->firedCount(), 0);
    EXPECT_TRUE(platform.notifications->delivered.empty());

    processes.end(4242);
    const QDateTime ended = platform.now();
    // advance(0) runs the pass queued by the end. The warning shows then, and the run is armed the
    // lead later; for example, lead 5 gives ended + 10.
    platform.advance(0);
    ASSERT_EQ(platform.notifications->shown.size(), 1u);
    EXPECT_EQ(platform.notifications->shown.begin()->second.actionButtonTitle, QStringLiteral("+10 min"));
    EXPECT_EQ(timer->executeAt(), ended.addSecs(GetParam().actsAfter));

    // The action happens exactly at ended + actsAfter, not a second before, and only once; the one
    // warning is the only delivery.
    platform.advance(GetParam().actsAfter - 1);
    EXPECT_THAT(platform.powerActions->performed, IsEmpty());
    platform.advance(1);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
    EXPECT_FALSE(timer->isRunning());
    EXPECT_TRUE(cacheRecords().isEmpty());
    platform.advance(3600);
    EXPECT_EQ(platform.powerActions->performed.size(), 1u);
    EXPECT_EQ(platform.notifications->delivered.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Leads, ProgramEndLeadTest,
    testing::Values(LeadCase { 30, 30 }, LeadCase { 10, 10 }, LeadCase { 5, 10 }, LeadCase { 0, 10 }));

TEST_F(ProgramEndTest, ProgramThatEndsAsTheTimerStartsStillWarnsFirst)
{
    // The program ends before any pass has run, yet the warning still comes first and the action
    // follows 30 s later, at the fixture's lead.
    auto timer = waitFor(processes.start(4242, QStringLiteral("rsync")));
    processes.end(4242);
    platform.advance(0);
    EXPECT_EQ(platform.notifications->shown.size(), 1u);
    platform.advance(29);
    EXPECT_THAT(platform.powerActions->performed, IsEmpty());
    platform.advance(1);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
}

// The check is a program's that ends between the refusal and the watch: the watch tells at once.
TEST_F(ProgramEndTest, ProgramGoneWhenTheWatchBeginsEndsTheWaitAtOnce)
{
    const ProcessIdentity rsync = processes.start(4242, QStringLiteral("rsync"));
    bool ended = false;
    processes.end(4242);
    // The watch is set on a program that has already ended; its callback is not called inside
    // watch but on the next run-loop pass.
    auto watch = processes.watch(rsync, [&] { ended = true; });
    EXPECT_FALSE(ended);
    platform.advance(0);
    EXPECT_TRUE(ended);
}

// Names one way to make the chosen program unavailable before the start; the name also labels the
// test instance.
struct GoneCase
{
    const char* name;
    std::function<ProcessIdentity(FakeProcessWatcher&)> chosen; // what the user chose; then it is gone
};

void PrintTo(const GoneCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramGoneTest : public ProgramEndTest, public testing::WithParamInterface<GoneCase>
{ };

// A program gone before the start, or whose PID another process has now, is refused with its name,
// and leaves no running timer, watch or record behind.
TEST_P(ProgramGoneTest, StartIsRefusedWithTheProgramNamed)
{
    const ProcessIdentity chosen = GetParam().chosen(processes);
    auto timer = registry.createScheduler(TimerMode::ProgramEnd, ActionsList::ShutDown());
    const TimerSpec timerSpec = programSpec(chosen, QStringLiteral("rsync"));
    // canStart and start both refuse. The error kind is ProgramEnded, and its text names the
    // program with its PID.
    EXPECT_FALSE(timer->canStart(timerSpec));
    auto started = timer->start(timerSpec);
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().kind, TimerError::Case::ProgramEnded);
    EXPECT_TRUE(started.error().localizedDescription().contains(QStringLiteral("rsync (4242)")))
        << started.error().localizedDescription().toStdString();
    EXPECT_FALSE(timer->isRunning());
    // A refused start leaves no watch in the watcher and no record in the store.
    EXPECT_EQ(processes.watchCount(), 0);
    EXPECT_TRUE(cacheRecords().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Gone, ProgramGoneTest,
    testing::Values(GoneCase { "Ended",
                        [](FakeProcessWatcher& processes) {
                            const ProcessIdentity rsync = processes.start(4242, QStringLiteral("rsync"));
                            processes.end(4242);
                            return rsync;
                        } },
        GoneCase { "PidReused",
            [](FakeProcessWatcher& processes) {
                // PID 4242 passes to a bash process started with a different third argument, so
                // the identity taken for rsync no longer matches the live process.
                const ProcessIdentity rsync = processes.start(4242, QStringLiteral("rsync"), 1000);
                processes.end(4242);
                processes.start(4242, QStringLiteral("bash"), 2000);
                return rsync;
            } }),
    [](const testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramEndTest, PidReusedAtOnceAfterTheEndStillEndsTheWait)
{
    // Here the PID is reused after the watch began; the wait still ends, and the action runs after
    // the fixture's 30 s lead.
    auto timer = waitFor(processes.start(4242, QStringLiteral("rsync"), 1000));
    processes.end(4242);
    processes.start(4242, QStringLiteral("bash"), 2000);
    platform.advance(30);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
}

TEST_F(ProgramEndTest, RecordKeepsTheProgramWhileWaitingAndTheMomentOnceItEnded)
{
    const ProcessIdentity rsync = processes.start(4242, QStringLiteral("rsync"), 987654321);
    auto timer = waitFor(rsync, ActionsList::ShutDown());
    QList<SchedulerCache> records = cacheRecords();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].mode, 5);
    EXPECT_EQ(records[0].action, ActionsList::ShutDown().actionCode());
    // While the timer waits, the record's days field holds the watched program as text, and its
    // execute date is no later than now.
    EXPECT_EQ(
        WatchedProgram::fromRecordText(records[0].days), (WatchedProgram { rsync, QStringLiteral("rsync") }));
    EXPECT_LE(records[0].executeAt, platform.now());

    platform.advance(60);
    processes.end(4242);
    records = cacheRecords();
    ASSERT_EQ(records.size(), 1);
    // Once rsync ends at start + 60, the same record, under the timer's id, holds the armed
    // moment, end + 30.
    EXPECT_EQ(records[0].executeAt, platform.now().addSecs(30));
    EXPECT_EQ(records[0].id, timer->id());
}

TEST_F(ProgramEndTest, StoppedWhileWaitingItForgetsTheProgram)
{
    auto timer = waitFor(processes.start(4242, QStringLiteral("rsync")));
    EXPECT_EQ(processes.watchCount(), 1);
    // Stopping drops the watch, so the later end brings neither a warning nor an action.
    timer->stopWithUser(true);
    EXPECT_EQ(processes.watchCount(), 0);
    processes.end(4242);
    platform.advance(3600);
    EXPECT_THAT(platform.powerActions->performed, IsEmpty());
    EXPECT_TRUE(platform.notifications->delivered.empty());
}

// "+10 min" on the warning moves the action as for any timer.
TEST_F(ProgramEndTest, WarningPostponesTheAction)
{
    auto timer = waitFor(processes.start(4242, QStringLiteral("rsync")));
    processes.end(4242);
    // The warning showed at the end and the action was due at 30. Clicked at 5, the action moves
    // ten minutes from its execution date to 630, so nothing happens at 605 and it runs at 630.
    platform.advance(5);
    ASSERT_EQ(platform.notifications->shown.size(), 1u);
    platform.notifications->activate(platform.notifications->shown.begin()->first);
    platform.advance(600);
    EXPECT_THAT(platform.powerActions->performed, IsEmpty());
    platform.advance(25);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
}

} // namespace
