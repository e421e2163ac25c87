/*
 * Drives a 60-second countdown through the scheduler on a platform whose notification center and
 * power assertions talk D-Bus to fake services, which hold back every reply from the moment the
 * timer starts. The held replies are released only after the timer has stopped and the time for
 * releasing its sleep assertions has passed. The test then checks that each late inhibitor is
 * undone and the late notification is closed. It also checks that no delivery stays in flight and
 * that neither log gets a line.
 */
#include "FakeServices.h"
#include "TestPlatform.h"
#include "Timers.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "platform/DefaultsKeys.h"
#include "platform/linux/DBusNotificationCenter.h"
#include "platform/linux/DBusPowerAssertions.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// A timer runs its course on a desktop whose services answer nothing until the timer has stopped
// and let go of everything: nothing waits for them, and what they give late is given back, once.
TEST(HungDesktop, ATimerRunsAndStopsBeforeTheDesktopAnswersAndLeavesNothingHeld)
{
    TestPlatform platform;
    platform.defaults->set(DefaultsKeys::preventDisplaySleep, true);
    // With 30 seconds before the notification, a 60-second countdown warns when 30 seconds are
    // left, at the 30-second mark, so advancing 35 seconds passes it.
    platform.defaults->set(DefaultsKeys::secondsBeforeNotification, 30);
    FakeServices fake({ QStringLiteral("--logind"), QStringLiteral("--power-management"),
        QStringLiteral("--screensaver"), QStringLiteral("--notifications") });
    ASSERT_TRUE(fake.ready());
    PlatformServices services = platform.services();
    auto center = std::make_shared<DBusNotificationCenter>(fake.connection());
    services.notificationCenter = center;
    services.powerAssertions = std::make_shared<DBusPowerAssertions>(fake.connection(), fake.connection());
    ScopedPlatform desktop(services);
    // The server's capabilities are known before it stops answering.
    const auto hello = center->deliver({ QStringLiteral("Quillet"), QStringLiteral("Hello"), {} });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !center->hasDeliveriesInFlight(); }, 10000));
    center->remove(hello);
    // Clearing here leaves only the timer's own calls in the lists checked below, not the calls of
    // the hello notification.
    fake.clearCalls();
    fake.holdReplies(true);

    SchedulerController registry;
    auto timer = startTimer(registry, countdownSpec(TimerMode::Relative, 60));
    EXPECT_TRUE(timer->isRunning());
    platform.advance(35); // past the warning
    // Notify has reached the bus but gets no answer, so the stop that follows comes before every
    // reply.
    ASSERT_TRUE(fake.waitForCalls(QStringLiteral("Notify")));
    timer->stopWithUser(true);
    platform.advance(61); // past the release of the sleep assertions
    // Each request was made once and none has been answered yet, so no UnInhibit or
    // CloseNotification appears.
    EXPECT_THAT(describe(fake.calls()),
        UnorderedElementsAre(HasSubstr("ScreenSaver.Inhibit"), HasSubstr("PowerManagement.Inhibit"),
            HasSubstr("login1.Manager.Inhibit"), HasSubstr("Notify")));

    fake.holdReplies(false);
    // Four replies were held: the three inhibitor requests and the warning's Notify.
    EXPECT_EQ(fake.releaseHeld(), 4);

    ASSERT_TRUE(fake.waitForCalls(QStringLiteral("UnInhibit"), 2));
    ASSERT_TRUE(fake.waitForCalls(QStringLiteral("CloseNotification")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.openInhibitors().isEmpty(); }, 10000))
        << testing::PrintToString(describe(fake.openInhibitors()));
    // Only two UnInhibit calls are expected; the login1 lock has no such call and is checked
    // through openInhibitors above.
    EXPECT_THAT(describe(fake.calls(QStringLiteral("UnInhibit"))),
        UnorderedElementsAre(
            HasSubstr("ScreenSaver.UnInhibit"), HasSubstr("PowerManagement.Inhibit.UnInhibit")));
    // The hello took the first id, so the warning's late answer carries the next one, and only
    // that id is closed.
    EXPECT_THAT(describe(fake.calls(QStringLiteral("CloseNotification"))),
        ElementsAre(
            HasSubstr("CloseNotification(u " + std::to_string(FakeServices::firstNotificationId + 1) + ")")));
    EXPECT_FALSE(center->hasDeliveriesInFlight());
    // Answers that come back after the stop produce neither output nor a system log line.
    EXPECT_THAT(describe(platform.log->out), IsEmpty());
    EXPECT_THAT(describe(platform.log->system), IsEmpty());
}

} // namespace
