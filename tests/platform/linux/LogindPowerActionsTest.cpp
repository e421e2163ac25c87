#include "platform/linux/LogindPowerActions.h"

#include "FakeServices.h"
#include "TestPlatform.h"
#include "platform/linux/LinuxPlatform.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct RouteCase
{
    const char* desktop;
    QStringList flags;
    PowerAction action;
    const char* call;
};

void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.desktop << ", " << powerActionName(c.action).toStdString();
}

class PowerActionRoute : public testing::TestWithParam<RouteCase>
{ };

// Each action makes exactly one call, to the service of the desktop that is running.
TEST_P(PowerActionRoute, MakesTheOneCallOfTheDesktop)
{
    const RouteCase& c = GetParam();
    TestPlatform platform;
    FakeServices fake(c.flags);
    ASSERT_TRUE(fake.ready());
    LogindPowerActions actions(fake.connection(), fake.connection());

    actions.perform(c.action);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.calls().empty(); }, 10000));
    EXPECT_THAT(describe(fake.calls()), ElementsAre(c.call));
    EXPECT_THAT(describe(platform.log->system), IsEmpty());
}

const QStringList logind { QStringLiteral("--logind") };

INSTANTIATE_TEST_SUITE_P(Desktops, PowerActionRoute,
    testing::Values(RouteCase { "any", logind, PowerAction::ShutDown,
                        "/org/freedesktop/login1 org.freedesktop.login1.Manager.PowerOff(b true)" },
        RouteCase { "any", logind, PowerAction::Restart,
            "/org/freedesktop/login1 org.freedesktop.login1.Manager.Reboot(b true)" },
        RouteCase { "any", logind, PowerAction::Sleep,
            "/org/freedesktop/login1 org.freedesktop.login1.Manager.Suspend(b true)" },
        RouteCase { "GNOME", logind + QStringList { QStringLiteral("--gnome") }, PowerAction::LogOut,
            "/org/gnome/SessionManager org.gnome.SessionManager.Logout(u 1)" },
        RouteCase { "KDE", logind + QStringList { QStringLiteral("--kde") }, PowerAction::LogOut,
            "/Shutdown org.kde.Shutdown.logout()" },
        RouteCase { "Xfce", logind + QStringList { QStringLiteral("--xfce") }, PowerAction::LogOut,
            "/org/xfce/SessionManager org.xfce.Session.Manager.Logout(b false, b true)" },
        RouteCase { "no session manager", logind, PowerAction::LogOut,
            "/org/freedesktop/login1/session/auto org.freedesktop.login1.Session.Terminate()" }));

struct RefusalCase
{
    QStringList flags;
    PowerAction action;
    const char* notice;
    LogindPowerActions::ErrorCode code;
    const char* dbusError;
};

// A refused action is said: a notification in plain words, a record in the error log, a log line.
TEST(LogindPowerActions, SaysARefusedAction)
{
    const QString notAuthorized
        = QStringLiteral("--logind-error=org.freedesktop.PolicyKit1.Error.NotAuthorized");
    const QString noReply = QStringLiteral("--logind-error=org.freedesktop.DBus.Error.NoReply");
    for (const RefusalCase& c : {
             RefusalCase { { QStringLiteral("--logind-refuses") }, PowerAction::ShutDown,
                 "Quillet could not shut down: you are not allowed to do this",
                 LogindPowerActions::NotAllowed, "org.freedesktop.DBus.Error.AccessDenied" },
             RefusalCase { { notAuthorized }, PowerAction::Restart,
                 "Quillet could not restart: you are not allowed to do this", LogindPowerActions::NotAllowed,
                 "org.freedesktop.PolicyKit1.Error.NotAuthorized" },
             RefusalCase { {}, PowerAction::Sleep,
                 "Quillet could not sleep: the system's login manager is not running",
                 LogindPowerActions::NoService, "org.freedesktop.DBus.Error.ServiceUnknown" },
             RefusalCase { { QStringLiteral("--logind-refuses") }, PowerAction::LogOut,
                 "Quillet could not log out: you are not allowed to do this", LogindPowerActions::NotAllowed,
                 "org.freedesktop.DBus.Error.AccessDenied" },
             RefusalCase { { noReply }, PowerAction::ShutDown,
                 "Quillet could not shut down: it did not answer", LogindPowerActions::NoAnswer,
                 "org.freedesktop.DBus.Error.NoReply" },
         }) {
        SCOPED_TRACE(c.notice);
        TestPlatform platform;
        FakeServices fake(c.flags);
        ASSERT_TRUE(fake.ready());
        LogindPowerActions actions(fake.connection(), fake.connection());

        actions.perform(c.action);

        ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.notifications->delivered.empty(); }, 10000));
        ASSERT_EQ(platform.notifications->delivered.size(), 1u);
        EXPECT_EQ(platform.notifications->delivered[0].second.informativeText, QString::fromUtf8(c.notice));
        ASSERT_EQ(platform.crashReporter->errors.size(), 1u);
        const PlatformError& error = platform.crashReporter->errors[0];
        EXPECT_EQ(error.domain, LogindPowerActions::errorDomain());
        EXPECT_EQ(error.code, int(c.code));
        EXPECT_EQ(
            error.userInfo.value(QStringLiteral("dbusError")).toString(), QString::fromLatin1(c.dbusError));
        EXPECT_THAT(describe(platform.log->system),
            ElementsAre(testing::AllOf(
                HasSubstr("Could not " + powerActionName(c.action).toStdString()), HasSubstr(c.dbusError))));
        EXPECT_FALSE(actions.hasCallsInFlight());
    }
}

// The program stays alive while a call waits for its answer (an authorisation prompt, say).
TEST(LogindPowerActions, ACallIsInFlightUntilItsAnswerComes)
{
    for (const auto action : { PowerAction::ShutDown, PowerAction::LogOut }) {
        SCOPED_TRACE(powerActionName(action).toStdString());
        TestPlatform platform;
        FakeServices fake({ QStringLiteral("--logind"), QStringLiteral("--gnome") });
        ASSERT_TRUE(fake.ready());
        LogindPowerActions actions(fake.connection(), fake.connection());
        int settled = 0;
        actions.setCallsSettledHandler([&] { ++settled; });
        fake.holdReplies(true);

        actions.perform(action);

        EXPECT_TRUE(actions.hasCallsInFlight());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.calls().empty(); }, 10000));
        EXPECT_TRUE(actions.hasCallsInFlight());
        EXPECT_EQ(settled, 0);

        EXPECT_EQ(fake.releaseHeld(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 10000));
        EXPECT_EQ(settled, 1);
        EXPECT_FALSE(actions.hasCallsInFlight());
        EXPECT_TRUE(platform.notifications->delivered.empty());
    }
}

TEST(LogindPowerActions, TellsOfAWakeUp)
{
    TestPlatform platform;
    FakeServices fake({ QStringLiteral("--logind") });
    ASSERT_TRUE(fake.ready());
    LogindPowerActions actions(fake.connection(), fake.connection());
    int woken = 0;
    actions.setDidWakeHandler([&] { ++woken; });

    fake.emitPrepareForSleep(true);
    fake.emitPrepareForSleep(false);

    ASSERT_TRUE(QTest::qWaitFor([&] { return woken > 0; }, 10000));
    EXPECT_EQ(woken, 1);
}

TEST(LinuxPlatform, DryRunLogsEachPowerActionAndPerformsNothing)
{
    ASSERT_EQ(qgetenv("QUILLET_DRY_RUN"), "1");
    TestPlatform platform;
    const PlatformServices services = LinuxPlatform::services();

    for (const auto action :
        { PowerAction::ShutDown, PowerAction::Restart, PowerAction::Sleep, PowerAction::LogOut })
        services.powerActions->perform(action);

    const auto lines
        = ElementsAre("dry run: shut down", "dry run: restart", "dry run: sleep", "dry run: log out");
    EXPECT_THAT(describe(platform.log->out), lines);
    EXPECT_THAT(describe(platform.log->system), lines);
    ASSERT_EQ(platform.notifications->delivered.size(), 4u);
    EXPECT_EQ(platform.notifications->delivered[2].second.informativeText,
        QStringLiteral("Dry run: Quillet would sleep now."));
}

} // namespace
