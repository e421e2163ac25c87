#include "app/RestoreOffer.h"

#include "AppFixture.h"
#include "Days.h"
#include "StoreFault.h"
#include "engine/Scheduler.h"
#include "persistence/ScriptsModel.h"

#include <QLocale>

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

using RestoreOfferTest = AppTest;

constexpr int No = AlertResponse::firstButtonReturn;
constexpr int Yes = AlertResponse::firstButtonReturn + 1;

QList<SchedulerCache> allRecords()
{
    return RecordStore::open()->objects<SchedulerCache>().toList();
}

// When each record runs next, if at all; now is Monday 7 December 2026, 12:00.
struct CarryCase
{
    const char* name;
    int mode;
    int executeAtOffset; // seconds from now
    double length;
    const char* days;
    std::optional<QDateTime> expected;
};

void PrintTo(const CarryCase& c, std::ostream* os)
{
    *os << c.name;
}

class RestoredExecuteAt : public RestoreOfferTest, public testing::WithParamInterface<CarryCase>
{ };

TEST_P(RestoredExecuteAt, FollowsTheRulesOfTheMode)
{
    const CarryCase& c = GetParam();
    SchedulerCache record;
    record.mode = c.mode;
    record.executeAt = platform.now().addSecs(c.executeAtOffset);
    record.length = c.length;
    record.days = QString::fromLatin1(c.days);
    EXPECT_EQ(RestoreOffer::restoredExecuteAt(record, platform.now()), c.expected);
}

QDateTime on(int day, int hour)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0));
}

// Daily records for 08:00; Monday is day 2, Tuesday 3, Wednesday 4 (weekday numbers, sunday 1).
INSTANTIATE_TEST_SUITE_P(Records, RestoredExecuteAt,
    testing::Values(CarryCase { "relative passed", 1, -60, 0, "", std::nullopt },
        CarryCase { "relative ahead", 1, 600, 0, "", on(7, 12).addSecs(600) },
        CarryCase { "absolute passed", 2, -1, 0, "", std::nullopt },
        CarryCase { "repeat 600 s, 25 minutes late", 3, -1500, 600, "", on(7, 12).addSecs(300) },
        CarryCase { "repeat of no length", 3, -60, 0, "", std::nullopt },
        CarryCase { "daily mon+wed, monday after its time", 4, -4 * 3600, 0, "2;4", on(9, 8) },
        CarryCase { "daily mon+wed, monday before its time", 4, 2 * 3600 - 12 * 3600 + 12 * 3600, 0, "2;4",
            on(7, 14) },
        CarryCase { "daily monday only, after its time", 4, -4 * 3600, 0, "2", on(14, 8) },
        CarryCase { "daily with no day", 4, 600, 0, "", std::nullopt },
        // However long Quillet was closed, a Repeat goes on on its cadence.
        CarryCase { "repeat 60 s, a month late", 3, -30 * 86400 - 30, 60, "", on(7, 12).addSecs(30) }));

TEST_F(RestoreOfferTest, YesRestoresTheValidTimersAndDeletesEveryRecordOnce)
{
    addRecord(1, platform.now().addSecs(-60)); // passed
    const SchedulerCache repeat = addRecord(3, platform.now().addSecs(-1500), 600);
    const SchedulerCache dailyRecord = addRecord(4, on(7, 8), 0, QStringLiteral("2;4"), 3);
    addRecord(2, platform.now().addSecs(600), 0, {}, 9); // no such action
    RestoreOffer::restore(allRecords(), registry, windows);

    EXPECT_EQ(registry.runningSchedulers().size(), 2u);
    EXPECT_EQ(visibleTimerWindows(), 2);
    // The restored timers keep their ids, and their records now hold the restored runs.
    const QList<SchedulerCache> records = allRecords();
    ASSERT_EQ(records.size(), 2);
    for (const SchedulerCache& record : records)
        EXPECT_EQ(registry.schedulers().count(record.id), 1u);
    EXPECT_TRUE(registry.scheduler(repeat.id));
    EXPECT_TRUE(registry.scheduler(dailyRecord.id));

    // The Daily timer keeps its own days: after Wednesday it runs on Monday, not on Thursday.
    std::shared_ptr<Scheduler> daily;
    for (const auto& [id, timer] : registry.schedulers()) {
        if (timer->mode() == TimerMode::Daily)
            daily = timer;
    }
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->executeAt(), on(9, 8));
    platform.runLoop->advanceTo(on(9, 8).addSecs(5));
    EXPECT_EQ(daily->executeAt(), on(14, 8));
}

// Each action code comes back as its own kind; a code this Quillet does not know (a later version's)
// is never run as something else: the timer is dropped, and the log says so.
TEST_F(RestoreOfferTest, EachCodeComesBackAsItsKindAndAnUnknownOneIsDroppedWithALogLine)
{
    const std::pair<int, PowerAction> known[] = { { 0, PowerAction::ShutDown }, { 3, PowerAction::LogOut },
        { 5, PowerAction::Hibernate }, { 6, PowerAction::HybridSleep }, { 7, PowerAction::LockScreen } };
    std::map<QString, PowerAction> expected;
    for (const auto& [code, action] : known)
        expected[addRecord(1, platform.now().addSecs(600), 0, {}, code).id] = action;
    const SchedulerCache unknown = addRecord(1, platform.now().addSecs(600), 0, {}, 8);

    RestoreOffer::restore(allRecords(), registry, windows);

    ASSERT_EQ(registry.runningSchedulers().size(), expected.size());
    for (const auto& [id, action] : expected) {
        ASSERT_TRUE(registry.scheduler(id));
        EXPECT_EQ(registry.scheduler(id)->actionType(), ActionsList::BuiltIn(action));
    }
    EXPECT_FALSE(registry.scheduler(unknown.id));
    EXPECT_EQ(allRecords().size(), qsizetype(expected.size()));
    EXPECT_TRUE(std::any_of(platform.log->system.begin(), platform.log->system.end(),
        [&](const QString& line) {
            return line.contains(unknown.id) && line.contains(QLatin1String("action code 8"));
        }))
        << platform.log->system.join(QLatin1Char('\n')).toStdString();
}

// A restored timer's record is replaced in one transaction: a failure (or a kill) halfway leaves the
// old record alone, never a second one, so the next start restores each timer once.
TEST_F(RestoreOfferTest, ARestoreThatFailsHalfwayLeavesOneRecordPerTimer)
{
    addRecord(1, platform.now().addSecs(600));
    addRecord(3, platform.now().addSecs(-100), 300);
    {
        ScopedStoreFault fault(ScopedStoreFault::Kind::Delete);
        RestoreOffer::restore(allRecords(), registry, windows);
    }
    EXPECT_EQ(registry.runningSchedulers().size(), 2u);
    EXPECT_EQ(allRecords().size(), 2);

    // The next start, after a kill.
    SchedulerController next;
    TimerWindows nextWindows(next);
    RestoreOffer::restore(allRecords(), next, nextWindows);
    EXPECT_EQ(next.runningSchedulers().size(), 2u);
    EXPECT_EQ(allRecords().size(), 2);
}

TEST_F(RestoreOfferTest, ScriptTimerComesBackOnlyWithItsScript)
{
    Scripts script;
    script.name = QStringLiteral("Backup.bash");
    ASSERT_TRUE(ScriptsModel::make()->add(script));
    addRecord(1, platform.now().addSecs(600), 0, {}, 4, script.id);
    addRecord(1, platform.now().addSecs(600), 0, {}, 4, QStringLiteral("gone"));
    RestoreOffer::restore(allRecords(), registry, windows);
    ASSERT_EQ(registry.runningSchedulers().size(), 1u);
    EXPECT_EQ(registry.runningSchedulers().begin()->second->actionType(), ActionsList::Script(script.id));
}

// A timer that waited for a program waits again while that very process runs; one whose program ended
// while Quillet was not running (or whose PID another process has now) is told as missed and never run
// late. One whose program ended before the quit keeps its run's time.
TEST_F(RestoreOfferTest, ProgramEndTimerWaitsAgainOnlyForItsOwnProcess)
{
    FakeProcessWatcher& processes = *platform.processes;
    const WatchedProgram rsync { processes.start(4242, QStringLiteral("rsync"), 1000),
        QStringLiteral("rsync") };
    const WatchedProgram make { { 900, 1000, QStringLiteral("boot-1") }, QStringLiteral("make") };
    processes.start(901, QStringLiteral("bash"), 2000);
    const WatchedProgram reused { { 901, 1500, QStringLiteral("boot-1") }, QStringLiteral("cc") };
    const WatchedProgram endedBeforeQuit { { 902, 1000, QStringLiteral("boot-1") }, QStringLiteral("tar") };
    const SchedulerCache waiting = addRecord(5, platform.now().addSecs(-60), 0, rsync.recordText(), 0);
    addRecord(5, platform.now().addSecs(-60), 0, make.recordText(), 2);
    addRecord(5, platform.now().addSecs(-60), 0, reused.recordText(), 2);
    const SchedulerCache pending
        = addRecord(5, platform.now().addSecs(20), 0, endedBeforeQuit.recordText(), 1);
    RestoreOffer::restore(allRecords(), registry, windows);

    ASSERT_EQ(registry.runningSchedulers().size(), 2u);
    const std::shared_ptr<Scheduler> restored = registry.scheduler(waiting.id);
    ASSERT_TRUE(restored && restored->isRunning());
    EXPECT_EQ(restored->timerSpec().program, rsync);
    EXPECT_FALSE(restored->executeAt());
    EXPECT_EQ(registry.scheduler(pending.id)->executeAt(), platform.now().addSecs(20));
    EXPECT_EQ(allRecords().size(), 2);
    ASSERT_EQ(platform.notifications->delivered.size(), 2u);
    for (const auto& [id, missed] : platform.notifications->delivered)
        EXPECT_EQ(missed.informativeText, QStringLiteral("Action Sleep was not executed, sorry."));

    platform.advance(20);
    EXPECT_THAT(platform.powerActions->performed, testing::ElementsAre(PowerAction::Restart));
    processes.end(4242);
    platform.advance(30);
    EXPECT_THAT(
        platform.powerActions->performed, testing::ElementsAre(PowerAction::Restart, PowerAction::ShutDown));
}

TEST_F(RestoreOfferTest, NoAnswerIsYesAfterSixtySeconds)
{
    addRecord(1, platform.now().addSecs(600));
    platform.alerts->respond([&](const AlertContent&, Alert&) {
        platform.advance(59.9);
        EXPECT_TRUE(registry.schedulers().empty());
        platform.advance(0.1);
        return AlertResponse {};
    });
    RestoreOffer::offer(allRecords(), registry, windows);
    const AlertContent& alert = platform.alerts->shown.at(0);
    EXPECT_EQ(alert.buttons, QStringList({ QStringLiteral("No"), QStringLiteral("Yes") }));
    EXPECT_EQ(alert.style, AlertContent::Style::Informational);
    EXPECT_EQ(registry.runningSchedulers().size(), 1u);
}

// Return takes the default, "No": every record goes and an empty timer window opens.
TEST_F(RestoreOfferTest, NoDeletesTheRecordsAndOpensANewTimerWindow)
{
    addRecord(1, platform.now().addSecs(600));
    addRecord(3, platform.now().addSecs(600), 600);
    platform.alerts->respond(AlertResponse { No });
    RestoreOffer::offer(allRecords(), registry, windows);
    EXPECT_THAT(allRecords(), IsEmpty());
    ASSERT_EQ(registry.schedulers().size(), 1u);
    EXPECT_FALSE(registry.schedulers().begin()->second->isRunning());
    EXPECT_EQ(visibleTimerWindows(), 1);
}

// Answered after ten seconds, the offer must not click anything later, in another alert either.
TEST_F(RestoreOfferTest, AnAnswerEndsTheAutomaticYes)
{
    addRecord(1, platform.now().addSecs(600));
    platform.alerts->respond([&](const AlertContent&, Alert&) {
        platform.advance(10);
        return AlertResponse { No };
    });
    RestoreOffer::offer(allRecords(), registry, windows);

    platform.alerts->respond([&](const AlertContent&, Alert&) {
        platform.advance(50);
        return AlertResponse { No };
    });
    EXPECT_EQ(Platform::alerts().make({})->runModal().returnCode, No);
    EXPECT_TRUE(registry.runningSchedulers().empty());
}

// The offer names what it would continue, the timers missed meanwhile with the time they were due, and
// a long list ends in how many more there are.
TEST_F(RestoreOfferTest, TheOfferNamesEachTimerAndTheMissedOnes)
{
    addRecord(2, QDateTime(platform.now().date(), QTime(23, 0)), 0, {}, 0); // Shutdown at 23:00
    addRecord(1, platform.now().addSecs(4800)); // Sleep in 01:20:00
    addRecord(3, platform.now().addSecs(300), 600, {}, 1); // Restart every 00:10:00
    addRecord(1, QDateTime(QDate(2026, 12, 6), QTime(22, 30)), 0, {}, 3); // missed on Sunday
    addRecord(
        4, QDateTime(platform.now().date().addDays(1), QTime(7, 30)), 0, QStringLiteral("2;3;4;5;6"), 0);
    for (int i = 0; i < 8; ++i)
        addRecord(1, platform.now().addSecs(60 * (i + 1)));
    platform.alerts->respond(AlertResponse { No });
    RestoreOffer::offer(allRecords(), registry, windows);

    const QString text = platform.alerts->shown.at(0).informativeText;
    const QStringList lines = text.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Shutdown at 23:00"))) << qPrintable(text);
    EXPECT_TRUE(lines.contains(QStringLiteral("Sleep in 01:20:00"))) << qPrintable(text);
    EXPECT_TRUE(lines.contains(QStringLiteral("Restart every 00:10:00"))) << qPrintable(text);
    EXPECT_TRUE(lines.contains(QStringLiteral("Shutdown at 07:30 on Mon–Fri"))) << qPrintable(text);
    // Twelve to continue: ten of them, then the rest counted.
    EXPECT_TRUE(lines.contains(QStringLiteral("and 2 more"))) << qPrintable(text);
    EXPECT_EQ(lines.count(QStringLiteral("Sleep in 00:09:00")), 0) << qPrintable(text);
    EXPECT_TRUE(lines.contains(
        QStringLiteral("Log Out at %1")
            .arg(QLocale().toString(QDateTime(QDate(2026, 12, 6), QTime(22, 30)), QLocale::ShortFormat))))
        << qPrintable(text);
}

// A Daily timer postponed before Quillet ended comes back at the clock time the user set, not the
// postponed one; a record written before the clock time was kept falls back to its run's time.
TEST_F(RestoreOfferTest, ARestoredDailyTimerKeepsTheClockTimeTheUserSet)
{
    SchedulerCache record;
    record.mode = 4;
    record.days = QStringLiteral("2;3");
    record.executeAt = QDateTime(platform.now().date(), QTime(12, 40)); // 12:30 postponed by ten minutes
    record.clockTime = QStringLiteral("12:30:00");
    EXPECT_EQ(RestoreOffer::restoredExecuteAt(record, platform.now().addSecs(3600)),
        QDateTime(QDate(2026, 12, 8), QTime(12, 30)));
    record.clockTime.clear();
    EXPECT_EQ(RestoreOffer::restoredExecuteAt(record, platform.now().addSecs(3600)),
        QDateTime(QDate(2026, 12, 8), QTime(12, 40)));
}

} // namespace
