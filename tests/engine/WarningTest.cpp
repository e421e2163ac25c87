#include "EngineFixture.h"
#include "persistence/ScriptsModel.h"
#include "platform/Bundle.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// When each warning was posted and each action ran, in seconds since the start.
struct Timeline
{
    std::vector<double> warnings;
    std::vector<double> runs;
};

class WarningTest : public EngineTest
{
protected:
    Timeline follow(double seconds)
    {
        Timeline seen;
        size_t warnings = platform.notifications->delivered.size();
        size_t runs = ran();
        // First what fell due while the process stood still, then half a second at a time.
        for (double t = 0; t <= seconds; t += 0.5) {
            platform.advance(t == 0 ? 0 : 0.5);
            const double at = TestPlatform::defaultStart().msecsTo(platform.now()) / 1000.0;
            for (; warnings < platform.notifications->delivered.size(); ++warnings)
                seen.warnings.push_back(at);
            for (; runs < ran(); ++runs)
                seen.runs.push_back(at);
        }
        return seen;
    }

    size_t ran() const
    {
        return platform.powerActions->performed.size() + size_t(platform.scriptTasks->executed.size());
    }

    ActionsList script()
    {
        Scripts script;
        script.name = QStringLiteral("Backup.bash");
        EXPECT_TRUE(ScriptsModel::make()->add(script));
        QDir().mkpath(Bundle::scriptsDirectory());
        QFile file(Bundle::scriptsDirectory() + QStringLiteral("/Backup.bash"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return ActionsList::Script(script.id);
    }
};

// The engine re-arms a Repeat by itself: its runs after the first were never warned when it was shorter
// than the lead. Each is warned now, and comes ten seconds after its warning.
TEST_F(WarningTest, ARepeatShorterThanTheLeadWarnsBeforeEachRunAfterTheFirst)
{
    startCountdown(TimerMode::Repeat, 4);
    const Timeline seen = follow(30);
    EXPECT_THAT(seen.runs, ElementsAre(4, 14, 24));
    EXPECT_THAT(seen.warnings, ElementsAre(4, 14, 24));
}

// Stopped across its warning and its run (a busy machine, a stop and continue), a shutdown ran late
// with no warning at all. The warning comes at once and the run ten seconds after it; "+10 min" on that
// late warning still postpones.
TEST_F(WarningTest, ARunWhoseWarningWasSleptThroughIsWarnedAtOnceAndComesTenSecondsLater)
{
    platform.defaults->set(DefaultsKeys::secondsBeforeNotification, 10);
    auto timer = startCountdown(TimerMode::Relative, 15, ActionsList::ShutDown());
    platform.advance(2);
    platform.runLoop->stall(16);
    Timeline seen = follow(12);
    EXPECT_THAT(seen.warnings, ElementsAre(18));
    EXPECT_THAT(seen.runs, ElementsAre(28));
    EXPECT_FALSE(timer->isRunning());

    timer = startCountdown(TimerMode::Relative, 15, ActionsList::ShutDown());
    platform.runLoop->stall(16);
    platform.runLoop->runDue();
    ASSERT_EQ(platform.notifications->shown.size(), 1u);
    EXPECT_EQ(timer->executeAt(), platform.now().addSecs(10));
    platform.notifications->activate(platform.notifications->shown.begin()->first);
    EXPECT_EQ(timer->executeAt(), platform.now().addSecs(610));
    seen = follow(620);
    EXPECT_THAT(seen.warnings, ElementsAre(30 + 600 + 16));
    EXPECT_THAT(seen.runs, ElementsAre(30 + 610 + 16));
}

// Where no warning is owed, or it came in time, nothing moves: a run the user just started shorter
// than the lead, a script (which keeps its rule), a lead of 0 (the warning comes with the run), and a
// warning that came on time.
TEST_F(WarningTest, RunsThatOweNoLateWarningKeepTheirDates)
{
    const struct
    {
        const char* what;
        TimerMode mode;
        double length;
        int lead;
        bool script;
        std::vector<double> warnings;
        std::vector<double> runs;
    } cases[] = {
        { "started by hand, shorter than the lead", TimerMode::Relative, 10, 30, false, {}, { 10 } },
        { "a script's Repeat", TimerMode::Repeat, 4, 30, true, {}, { 4, 8, 12 } },
        { "a lead of 0", TimerMode::Repeat, 5, 0, false, { 5, 10 }, { 5, 10 } },
        { "a warning on time", TimerMode::Repeat, 6, 2, false, { 4, 10 }, { 6, 12 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.defaults->set(DefaultsKeys::secondsBeforeNotification, c.lead);
        auto timer = startCountdown(c.mode, c.length, c.script ? script() : ActionsList::Sleep());
        const double start = TestPlatform::defaultStart().msecsTo(platform.now()) / 1000.0;
        Timeline seen = follow(12.5);
        timer->stopWithUser(true);
        for (double& at : seen.warnings)
            at -= start;
        for (double& at : seen.runs)
            at -= start;
        EXPECT_THAT(seen.warnings, ElementsAreArray(c.warnings));
        EXPECT_THAT(seen.runs, ElementsAreArray(c.runs));
    }
}

} // namespace
