/*
 * Checks how SleepManager takes and gives back power assertions on the fake platform's recorder.
 * The preventDisplaySleep default decides whether a display assertion joins the system one. The
 * tests also cover taking twice before a release, the setting changing between take and release,
 * refusals from the platform, and a stop's delayed release not touching the assertions of a
 * re-armed run.
 */
#include "engine/SleepManager.h"

#include "EngineFixture.h"

#include <gmock/gmock.h>

namespace {

using SleepPreventionTest = EngineTest;

TEST_F(SleepPreventionTest, DisplaySettingDecidesWhichAssertionsAreTaken)
{
    // preventDisplaySleep is unset here, so a take gives only the system assertion.
    SleepManager manager;
    ASSERT_TRUE(manager.preventSleep(false));
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleDisplaySleep), 0);
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleSystemSleep), 1);
    // names records the assertions as taken; the latest carries the manager's system name.
    EXPECT_EQ(platform.powerAssertions->names.last(), SleepManager::systemAssertionName);

    // Once the setting is on, the next take adds a display assertion while the system count stays
    // at one.
    platform.defaults->set(DefaultsKeys::preventDisplaySleep, true);
    ASSERT_TRUE(manager.preventSleep(true));
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleDisplaySleep), 1);
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleSystemSleep), 1);

    // allowSleep(true) drops the display assertion and keeps the system one.
    ASSERT_TRUE(manager.allowSleep(true));
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleDisplaySleep), 0);
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleSystemSleep), 1);
}

TEST_F(SleepPreventionTest, ReleaseGoesDisplayFirstAndLeavesNothingBehind)
{
    platform.defaults->set(DefaultsKeys::preventDisplaySleep, true);
    SleepManager manager;
    ASSERT_TRUE(manager.preventSleep(false));
    // The second take holds a second pair, so four assertions are held before the release.
    ASSERT_TRUE(manager.preventSleep(false)); // taken again before any release
    const PowerAssertions::Id display = manager.held().display.back();
    ASSERT_TRUE(manager.allowSleep(false));
    EXPECT_EQ(platform.powerAssertions->heldCount(), 0);
    EXPECT_EQ(platform.powerAssertions->released.size(), 4u);
    // The release gives back all four; the second one released is the later display id, so both
    // display assertions go before any system one.
    EXPECT_EQ(platform.powerAssertions->released[1], display);
}

// Switched on after the timer started: there is no display assertion to release, and the system one
// must not be left behind.
TEST_F(SleepPreventionTest, DisplaySettingSwitchedOnBeforeTheReleaseLeaksNothing)
{
    SleepManager manager;
    ASSERT_TRUE(manager.preventSleep(false));
    // The setting changes between take and release, so the release meets a display setting with no
    // display assertion behind it.
    platform.defaults->set(DefaultsKeys::preventDisplaySleep, true);
    EXPECT_TRUE(manager.allowSleep(false));
    EXPECT_EQ(platform.powerAssertions->heldCount(), 0);
}

TEST_F(SleepPreventionTest, RefusalsAreReportedAndTheTimerRunsAllTheSame)
{
    // The fake refuses every create until this flag is cleared.
    platform.powerAssertions->refuseCreate = true;
    SleepManager manager;
    auto taken = manager.preventSleep(false);
    ASSERT_FALSE(taken);
    EXPECT_EQ(taken.error(), SleepManagerError::failedSetting);

    // A timer start hits the same refusal: it logs the failedSetting description and starts
    // regardless.
    auto timer = startCountdown(TimerMode::Relative, 600);
    EXPECT_TRUE(timer->isRunning());
    EXPECT_TRUE(platform.log->out.contains(sleepManagerErrorDescription(SleepManagerError::failedSetting)));

    platform.powerAssertions->refuseCreate = false;
    ASSERT_TRUE(manager.preventSleep(false));
    // With creates allowed again, a refused release is reported as failedReleasing.
    platform.powerAssertions->refuseRelease = true;
    auto released = manager.allowSleep(false);
    ASSERT_FALSE(released);
    EXPECT_EQ(released.error(), SleepManagerError::failedReleasing);
}

// The release that a stop starts must not take the assertions of the run that follows it.
TEST_F(SleepPreventionTest, ReArmedTimerKeepsTheAssertionsOfItsNewRun)
{
    auto timer = startCountdown(TimerMode::Repeat, 100);
    RecordingView view(timer);
    // The run at 100 s stops and re-arms the Repeat, and that stop starts the one-minute delayed
    // release.
    platform.advance(100); // executed and re-armed for 200 s
    ASSERT_TRUE(timer->isRunning());
    platform.advance(65); // past the release that the execution's stop started
    EXPECT_TRUE(timer->isRunning());
    // 65 s is past that delayed release, and the new run's system assertion is still held.
    EXPECT_EQ(platform.powerAssertions->heldCount(PowerAssertionType::PreventUserIdleSystemSleep), 1);

    timer->stopWithUser(true);
    // A user stop followed by a full minute leaves nothing held.
    platform.advance(60);
    EXPECT_EQ(platform.powerAssertions->heldCount(), 0);
}

} // namespace
