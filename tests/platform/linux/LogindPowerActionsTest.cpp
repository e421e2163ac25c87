/*
 * Exercises LogindPowerActions against fake D-Bus services started with flags that choose which
 * services exist and how they answer. A parameterised suite checks which calls each action makes
 * under each desktop. Further tests check the session id taken from logind's escaped paths, and
 * how a refusal is reported as a notification, an error record and a log line. Others track
 * in-flight calls, reading the CanHibernate and CanHybridSleep answers and reading them again
 * after a logind restart, and the wake-up callback. A last test runs every action through
 * LinuxPlatform with the dry-run environment variable set.
 */
#include "platform/linux/LogindPowerActions.h"

#include "FakeServices.h"
#include "TestPlatform.h"
#include "platform/ActionKinds.h"
#include "platform/linux/LinuxPlatform.h"

#include <QCoreApplication>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// One route: a label used only when printing, the flags for the fake services, the action, and the
// exact calls expected in order, since they are compared as a vector.
struct RouteCase
{
    const char* desktop;
    QStringList flags;
    PowerAction action;
    // "%pid" stands for the test's process id.
    std::vector<const char*> calls;
};

// Gives gtest a readable name for each parameter, such as "KDE, log out", in place of a byte dump.
void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.desktop << ", " << powerActionName(c.action).toStdString();
}

// Once logind has said what the computer can do, so that the questions are out of the way.
void waitForAvailability(LogindPowerActions& actions, const FakeServices& fake)
{
    // The availability callback is set before waiting, so the loop ends on the first answer.
    bool known = false;
    actions.whenAvailabilityKnown([&] { known = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return known; }, 10000));
    // Clearing here keeps the availability questions out of the call list that each route is
    // compared against.
    fake.clearCalls();
}

class PowerActionRoute : public testing::TestWithParam<RouteCase>
{ };

// Each action makes the calls of the desktop that is running, and no more: one, but for a lock that
// the screen saver does not take.
TEST_P(PowerActionRoute, MakesTheCallsOfTheDesktop)
{
    const RouteCase& c = GetParam();
    TestPlatform platform;
    FakeServices fake(c.flags);
    ASSERT_TRUE(fake.ready());
    LogindPowerActions actions(fake.connection(), fake.connection());
    waitForAvailability(actions, fake);

    actions.perform(c.action);

    // Every call must have been answered before the list is read, so that the second call of a
    // two-step route is in it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !actions.hasCallsInFlight(); }, 10000));
    std::vector<std::string> expected;
    // GetSessionByPID carries this process's own id, so %pid is replaced with it before the
    // comparison.
    for (const char* call : c.calls)
        expected.push_back(
            QString::fromLatin1(call)
                .replace(QLatin1String("%pid"), QString::number(QCoreApplication::applicationPid()))
                .toStdString());
    EXPECT_EQ(describe(fake.calls()), expected);
    // A route that succeeds delivers no notification and records no error.
    EXPECT_TRUE(platform.notifications->delivered.empty());
    EXPECT_TRUE(platform.crashReporter->errors.empty());
}

const QStringList logind { QStringLiteral("--logind") };
// Locking through logind takes two calls: it first asks for the session of this process, then
// locks the session whose id that answer names, here 2.
const char* const lockThroughLogind[] = {
    "/org/freedesktop/login1 org.freedesktop.login1.Manager.GetSessionByPID(u %pid)",
    "/org/freedesktop/login1 org.freedesktop.login1.Manager.LockSession(s 2)",
};

// The lock routes show the order of fallbacks: the screen saver at its standard path, then at
// /ScreenSaver, then logind. Each step runs only when the one before did not lock, so KDE's screen
// saver stops after the second call. Log out goes to the running desktop's session manager and,
// with none, terminates the session through logind.
INSTANTIATE_TEST_SUITE_P(Desktops, PowerActionRoute,
    testing::Values(RouteCase { "any", logind, PowerAction::ShutDown,
                        { "/org/freedesktop/login1 org.freedesktop.login1.Manager.PowerOff(b true)" } },
        RouteCase { "any", logind, PowerAction::Restart,
            { "/org/freedesktop/login1 org.freedesktop.login1.Manager.Reboot(b true)" } },
        RouteCase { "any", logind, PowerAction::Sleep,
            { "/org/freedesktop/login1 org.freedesktop.login1.Manager.Suspend(b true)" } },
        RouteCase { "any", logind, PowerAction::Hibernate,
            { "/org/freedesktop/login1 org.freedesktop.login1.Manager.Hibernate(b true)" } },
        RouteCase { "any", logind, PowerAction::HybridSleep,
            { "/org/freedesktop/login1 org.freedesktop.login1.Manager.HybridSleep(b true)" } },
        RouteCase { "GNOME", logind + QStringList { QStringLiteral("--gnome") }, PowerAction::LogOut,
            { "/org/gnome/SessionManager org.gnome.SessionManager.Logout(u 1)" } },
        RouteCase { "KDE", logind + QStringList { QStringLiteral("--kde") }, PowerAction::LogOut,
            { "/Shutdown org.kde.Shutdown.logout()" } },
        RouteCase { "Xfce", logind + QStringList { QStringLiteral("--xfce") }, PowerAction::LogOut,
            { "/org/xfce/SessionManager org.xfce.Session.Manager.Logout(b false, b true)" } },
        RouteCase { "no session manager", logind, PowerAction::LogOut,
            { "/org/freedesktop/login1/session/auto org.freedesktop.login1.Session.Terminate()" } },
        RouteCase { "a screen saver", logind + QStringList { QStringLiteral("--screensaver") },
            PowerAction::LockScreen, { "/org/freedesktop/ScreenSaver org.freedesktop.ScreenSaver.Lock()" } },
        RouteCase { "KDE's screen saver",
            logind
                + QStringList { QStringLiteral("--screensaver"),
                    QStringLiteral("--screensaver-path=/ScreenSaver") },
            PowerAction::LockScreen,
            { "/org/freedesktop/ScreenSaver org.freedesktop.ScreenSaver.Lock()",
                "/ScreenSaver org.freedesktop.ScreenSaver.Lock()" } },
        RouteCase { "no screen saver", logind, PowerAction::LockScreen,
            { lockThroughLogind[0], lockThroughLogind[1] } },
        RouteCase { "a screen saver that does not lock",
            logind
                + QStringList { QStringLiteral("--screensaver"),
                    QStringLiteral("--screensaver-path=/elsewhere") },
            PowerAction::LockScreen,
            { "/org/freedesktop/ScreenSaver org.freedesktop.ScreenSaver.Lock()",
                "/ScreenSaver org.freedesktop.ScreenSaver.Lock()", lockThroughLogind[0],
                lockThroughLogind[1] } }));

// A session's id comes from logind's escaped object path.
TEST(LogindPowerActions, LocksTheSessionThatTheEscapedPathNames)
{
    // Each underscore followed by two hex digits stands for one byte: _32 gives 2 and _31_30 gives
    // 10. Plain text such as c1 is kept, and _3, which has only one digit, stays as it is.
    for (const auto& [path, id] : { std::pair { "/org/freedesktop/login1/session/_32", "2" },
             std::pair { "/org/freedesktop/login1/session/c1", "c1" },
             std::pair { "/org/freedesktop/login1/session/_31_30", "10" },
             std::pair { "/org/freedesktop/login1/session/_3", "_3" } }) {
        EXPECT_EQ(LogindPowerActions::sessionIdOf(QLatin1String(path)), QLatin1String(id)) << path;
    }
}

// A refusal: the flags that make the fake fail, the action, the notification text, the error code
// expected and the D-Bus error name kept in the record.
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
    // AccessDenied and PolicyKit's NotAuthorized both map to NotAllowed. With no flags logind is
    // absent, and both ServiceUnknown and NameHasNoOwner map to NoService. NoReply maps to
    // NoAnswer.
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
             RefusalCase { { notAuthorized }, PowerAction::Hibernate,
                 "Quillet could not hibernate: you are not allowed to do this",
                 LogindPowerActions::NotAllowed, "org.freedesktop.PolicyKit1.Error.NotAuthorized" },
             RefusalCase { { QStringLiteral("--logind-refuses") }, PowerAction::LockScreen,
                 "Quillet could not lock the screen: you are not allowed to do this",
                 LogindPowerActions::NotAllowed, "org.freedesktop.DBus.Error.AccessDenied" },
             RefusalCase { {}, PowerAction::LockScreen,
                 "Quillet could not lock the screen: the system's login manager is not running",
                 LogindPowerActions::NoService, "org.freedesktop.DBus.Error.NameHasNoOwner" },
         }) {
        SCOPED_TRACE(c.notice);
        TestPlatform platform;
        FakeServices fake(c.flags);
        ASSERT_TRUE(fake.ready());
        LogindPowerActions actions(fake.connection(), fake.connection());

        actions.perform(c.action);

        // Availability is not waited for here, so the call list is left alone and only what the
        // refusal produces is checked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.notifications->delivered.empty(); }, 10000));
        // Exactly one notification, holding the plain words for this action and cause.
        ASSERT_EQ(platform.notifications->delivered.size(), 1u);
        EXPECT_EQ(platform.notifications->delivered[0].second.informativeText, QString::fromUtf8(c.notice));
        ASSERT_EQ(platform.crashReporter->errors.size(), 1u);
        const PlatformError& error = platform.crashReporter->errors[0];
        // The error record carries the class's domain, the matching code and the D-Bus error name
        // under the dbusError key.
        EXPECT_EQ(error.domain, LogindPowerActions::errorDomain());
        EXPECT_EQ(error.code, int(c.code));
        EXPECT_EQ(
            error.userInfo.value(QStringLiteral("dbusError")).toString(), QString::fromLatin1(c.dbusError));
        // Besides a word on logind's questions where it is not running.
        QStringList failures = platform.log->system;
        // Dropping the lines that name the Can questions leaves exactly one line, which must name
        // both the action and the D-Bus error.
        failures.removeIf([](const QString& line) { return line.contains(QLatin1String(".Can")); });
        EXPECT_THAT(describe(failures),
            ElementsAre(testing::AllOf(
                HasSubstr("Could not " + powerActionName(c.action).toStdString()), HasSubstr(c.dbusError))));
        // A refused call counts as settled, so nothing stays in flight after it.
        EXPECT_FALSE(actions.hasCallsInFlight());
    }
}

// The program stays alive while a call waits for its answer (an authorisation prompt, say).
TEST(LogindPowerActions, ACallIsInFlightUntilItsAnswerComes)
{
    // Shut down goes to logind and log out to the GNOME session manager, so both services are
    // shown to keep a call in flight.
    for (const auto action : { PowerAction::ShutDown, PowerAction::LogOut }) {
        SCOPED_TRACE(powerActionName(action).toStdString());
        TestPlatform platform;
        FakeServices fake({ QStringLiteral("--logind"), QStringLiteral("--gnome") });
        ASSERT_TRUE(fake.ready());
        LogindPowerActions actions(fake.connection(), fake.connection());
        waitForAvailability(actions, fake);
        int settled = 0;
        actions.setCallsSettledHandler([&] { ++settled; });
        // Replies are held only after availability is known, so the action's reply is the only one
        // held.
        fake.holdReplies(true);

        actions.perform(action);

        // The call counts as in flight as soon as perform returns, before it has even reached the
        // bus.
        EXPECT_TRUE(actions.hasCallsInFlight());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fake.calls().empty(); }, 10000));
        EXPECT_TRUE(actions.hasCallsInFlight());
        EXPECT_EQ(settled, 0);

        // One reply was held, the action's own; once it is released the settled handler runs
        // exactly once.
        EXPECT_EQ(fake.releaseHeld(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 10000));
        EXPECT_EQ(settled, 1);
        EXPECT_FALSE(actions.hasCallsInFlight());
        EXPECT_TRUE(platform.notifications->delivered.empty());
    }
}

// logind's answers, asked once: "yes" and "challenge" (polkit will ask) offer the action, "no" and
// "na" do not. What logind is not asked about is always offered.
TEST(LogindPowerActions, OffersWhatLogindSaysTheComputerCanDo)
{
    using A = PowerActionAvailability;
    // Each row gives logind's answers to CanHibernate and CanHybridSleep and the availability each
    // answer should become.
    const struct
    {
        const char* hibernate;
        const char* hybridSleep;
        A hibernateAvailability;
        A hybridSleepAvailability;
    } cases[] = {
        { "yes", "na", A::Available, A::NotSupported },
        { "challenge", "no", A::NeedsAuthorisation, A::NotAllowed },
        { "no", "challenge", A::NotAllowed, A::NeedsAuthorisation },
        { "na", "yes", A::NotSupported, A::Available },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hibernate);
        TestPlatform platform;
        FakeServices fake(
            { QStringLiteral("--logind"), QStringLiteral("--can-hibernate=") + QLatin1String(c.hibernate),
                QStringLiteral("--can-hybrid-sleep=") + QLatin1String(c.hybridSleep) });
        ASSERT_TRUE(fake.ready());
        // Replies are held before the actions are built, so both questions are seen waiting
        // unanswered.
        fake.holdReplies(true);
        LogindPowerActions actions(fake.connection(), fake.connection());
        bool known = false;
        actions.whenAvailabilityKnown([&] { known = true; });
        // The two calls are CanHibernate and CanHybridSleep, which the constructor asks without
        // being told to.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fake.calls().size() == 2; }, 10000));
        EXPECT_FALSE(known); // until logind has answered
        // Before logind answers, hibernation is offered.
        EXPECT_EQ(actions.availability(PowerAction::Hibernate), A::Available);

        EXPECT_EQ(fake.releaseHeld(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return known; }, 10000));
        EXPECT_EQ(actions.availability(PowerAction::Hibernate), c.hibernateAvailability);
        EXPECT_EQ(actions.availability(PowerAction::HybridSleep), c.hybridSleepAvailability);
        for (const auto action : { PowerAction::ShutDown, PowerAction::Restart, PowerAction::Sleep,
                 PowerAction::LogOut, PowerAction::LockScreen })
            EXPECT_EQ(actions.availability(action), A::Available);
        // isAvailable is true for Available and NeedsAuthorisation only: "challenge" offers the
        // action, while "no" and "na" do not.
        EXPECT_EQ(actions.isAvailable(PowerAction::Hibernate),
            c.hibernateAvailability == A::Available || c.hibernateAvailability == A::NeedsAuthorisation);
        // Performing an action does not ask again: each question still counts one call after
        // Suspend has gone out.
        actions.perform(PowerAction::Sleep);
        ASSERT_TRUE(fake.waitForCalls(QStringLiteral("Suspend")));
        EXPECT_EQ(fake.calls(QStringLiteral("CanHibernate")).size(), 1u);
        EXPECT_EQ(fake.calls(QStringLiteral("CanHybridSleep")).size(), 1u);
    }
}

// A logind that comes back (restarted, upgraded) is asked again; one that cannot answer leaves every
// action offered, to be told when it fails.
TEST(LogindPowerActions, AsksAgainWhenLogindComesBack)
{
    TestPlatform platform;
    FakeServices fake({ QStringLiteral("--logind") });
    ASSERT_TRUE(fake.ready());
    LogindPowerActions actions(fake.connection(), fake.connection());
    waitForAvailability(actions, fake);
    EXPECT_TRUE(actions.isAvailable(PowerAction::Hibernate));

    // Only the CanHibernate answer is changed, so the restart should turn hibernation to
    // NotSupported and leave hybrid sleep offered.
    fake.setCanAnswer(QStringLiteral("CanHibernate"), QStringLiteral("na"));
    fake.restartLogind();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return actions.availability(PowerAction::Hibernate) == PowerActionAvailability::NotSupported; },
        10000));
    // waitForAvailability cleared the first question, so this single CanHibernate call is the one
    // asked after the restart.
    EXPECT_EQ(fake.calls(QStringLiteral("CanHibernate")).size(), 1u);
    EXPECT_TRUE(actions.isAvailable(PowerAction::HybridSleep));
}

TEST(LogindPowerActions, OffersEverythingWhereLogindCannotAnswer)
{
    TestPlatform platform;
    // With no flags logind is absent, yet the availability callback still runs, and every action
    // stays offered.
    FakeServices fake({});
    ASSERT_TRUE(fake.ready());
    LogindPowerActions actions(fake.connection(), fake.connection());
    bool known = false;
    actions.whenAvailabilityKnown([&] { known = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return known; }, 10000));
    EXPECT_TRUE(actions.isAvailable(PowerAction::Hibernate));
    EXPECT_TRUE(actions.isAvailable(PowerAction::HybridSleep));
}

TEST(LogindPowerActions, TellsOfAWakeUp)
{
    TestPlatform platform;
    FakeServices fake({ QStringLiteral("--logind") });
    ASSERT_TRUE(fake.ready());
    LogindPowerActions actions(fake.connection(), fake.connection());
    int woken = 0;
    actions.setDidWakeHandler([&] { ++woken; });

    // The signal with true announces the sleep and the one with false the wake; only the wake
    // counts, so the handler runs exactly once.
    fake.emitPrepareForSleep(true);
    fake.emitPrepareForSleep(false);

    ASSERT_TRUE(QTest::qWaitFor([&] { return woken > 0; }, 10000));
    EXPECT_EQ(woken, 1);
}

TEST(LinuxPlatform, DryRunLogsEachPowerActionAndPerformsNothing)
{
    // The dry run is chosen from the environment, which must already hold QUILLET_DRY_RUN=1 when
    // the test starts.
    ASSERT_EQ(qgetenv("QUILLET_DRY_RUN"), "1");
    TestPlatform platform;
    const PlatformServices services = LinuxPlatform::services();

    // Actions are performed in the order ActionKinds::all gives them, which fixes the order of the
    // seven log lines and notifications.
    for (const ActionKind& kind : ActionKinds::all())
        services.powerActions->perform(kind.action);

    const auto lines = ElementsAre("dry run: shut down", "dry run: restart", "dry run: sleep",
        "dry run: log out", "dry run: hibernate", "dry run: hybrid sleep", "dry run: lock screen");
    // The same line goes to the output log and to the system log.
    EXPECT_THAT(describe(platform.log->out), lines);
    EXPECT_THAT(describe(platform.log->system), lines);
    // One notification per action; index 2 is sleep and index 6 is lock screen, following that
    // same order.
    ASSERT_EQ(platform.notifications->delivered.size(), 7u);
    EXPECT_EQ(platform.notifications->delivered[2].second.informativeText,
        QStringLiteral("Dry run: Quillet would sleep now."));
    EXPECT_EQ(platform.notifications->delivered[6].second.informativeText,
        QStringLiteral("Dry run: Quillet would lock the screen now."));
}

} // namespace
