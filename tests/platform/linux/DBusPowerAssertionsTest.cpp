/*
 * Checks DBusPowerAssertions against fake desktop services chosen per test by flags: logind,
 * PowerManagement, ScreenSaver and the GNOME session. create hands out an id at once while the
 * inhibitor calls go out in the background; the tests wait on what the fake holds. release gives
 * back every inhibitor an id took, including those whose answers arrive after the release, each
 * exactly once. Refused calls are logged to platform.log->system. Without a service on the bus,
 * create gives no id and the service is not called.
 */
#include "platform/linux/DBusPowerAssertions.h"

#include "FakeServices.h"
#include "TestPlatform.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

// Each Inhibit must carry this reason, so the desktop can show it.
const QString systemName = QStringLiteral("Quillet prevents system sleep because of a running timer.");
const QString displayName = QStringLiteral("Quillet prevents display sleep because of a running timer.");

struct InhibitCase
{
    // Serves only to name the case in test output.
    const char* desktop;
    QStringList flags;
    PowerAssertionType type;
    std::vector<std::string> held; // what the fake holds while the assertion is taken
};

// Found by googletest through argument lookup, so failures name the desktop and sleep type rather
// than the raw bytes.
void PrintTo(const InhibitCase& c, std::ostream* os)
{
    *os << c.desktop
        << (c.type == PowerAssertionType::PreventUserIdleSystemSleep ? ", system sleep" : ", display sleep");
}

class PowerAssertionInhibitors : public testing::TestWithParam<InhibitCase>
{ };

// The inhibitors arrive in the background; waits until the fake holds these.
bool waitForHeld(const FakeServices& fake, const std::vector<std::string>& held)
{
    // Both lists are sorted before comparing, so order does not count but duplicates do, as with
    // two logind locks from two creates.
    return QTest::qWaitFor(
        [&] {
            auto open = describe(fake.openInhibitors());
            auto expected = held;
            std::sort(open.begin(), open.end());
            std::sort(expected.begin(), expected.end());
            return open == expected;
        },
        10000);
}

TEST_P(PowerAssertionInhibitors, TakesTheDesktopsInhibitorsAndReleasesThemAll)
{
    const InhibitCase& c = GetParam();
    TestPlatform platform;
    FakeServices fake(c.flags);
    ASSERT_TRUE(fake.ready());
    DBusPowerAssertions assertions(fake.connection(), fake.connection());
    const QString name = c.type == PowerAssertionType::PreventUserIdleSystemSleep ? systemName : displayName;

    const auto id = assertions.create(c.type, name);

    ASSERT_TRUE(id.has_value());
    // Zero is never a valid id.
    EXPECT_NE(*id, 0u);
    ASSERT_TRUE(waitForHeld(fake, c.held)) << testing::PrintToString(describe(fake.openInhibitors()));
    // Every inhibitor carries the engine's reason, so that the desktop can show it.
    for (const RecordedCall& call : fake.calls(QStringLiteral("Inhibit")))
        EXPECT_THAT(call.arguments, Contains(QStringLiteral("s ") + name)) << call.toString().toStdString();

    // The first release reports true; afterwards the id is forgotten, so a second release reports
    // false.
    EXPECT_TRUE(assertions.release(*id));
    EXPECT_TRUE(waitForHeld(fake, {})) << testing::PrintToString(describe(fake.openInhibitors()));
    EXPECT_FALSE(assertions.release(*id));
}

const auto systemSleep = PowerAssertionType::PreventUserIdleSystemSleep;
const auto displaySleep = PowerAssertionType::PreventUserIdleDisplaySleep;

// On KDE system sleep takes the logind idle lock and PowerManagement, while display sleep takes
// only the ScreenSaver; the /ScreenSaver case shows that a ScreenSaver served at that path is
// still reached.
INSTANTIATE_TEST_SUITE_P(Desktops, PowerAssertionInhibitors,
    testing::Values(InhibitCase { "KDE", { "--logind", "--power-management", "--screensaver" }, systemSleep,
                        { "logind idle block", "powermanagement" } },
        InhibitCase { "GNOME", { "--logind", "--gnome" }, systemSleep, { "logind idle block", "gnome 4" } },
        InhibitCase { "logind only", { "--logind" }, systemSleep, { "logind idle block" } },
        InhibitCase { "no logind", { "--power-management" }, systemSleep, { "powermanagement" } },
        InhibitCase {
            "KDE", { "--logind", "--power-management", "--screensaver" }, displaySleep, { "screensaver" } },
        InhibitCase { "screen saver at /ScreenSaver", { "--screensaver", "--screensaver-path=/ScreenSaver" },
            displaySleep, { "screensaver" } },
        InhibitCase { "GNOME", { "--logind", "--gnome" }, displaySleep, { "gnome 8" } }));

// An idle lock only: a sleep or shutdown lock would also hold off a lid-close suspend and
// Quillet's own Sleep action.
TEST(DBusPowerAssertions, TakesOnlyAnIdleLockOfLogind)
{
    TestPlatform platform;
    FakeServices fake({ QStringLiteral("--logind") });
    ASSERT_TRUE(fake.ready());
    DBusPowerAssertions assertions(fake.connection(), fake.connection());

    // After this Inhibit is seen, the service list is known, so a display assertion with only
    // logind on the bus gets no id.
    ASSERT_TRUE(assertions.create(systemSleep, systemName));
    ASSERT_TRUE(fake.waitForCalls(QStringLiteral("Inhibit")));
    // By now the bus has told which services there are.
    ASSERT_TRUE(assertions.create(displaySleep, displayName) == std::nullopt);

    // The only call is an idle lock in block mode, with Quillet as who and the reason as why.
    EXPECT_THAT(describe(fake.calls()),
        ElementsAre("/org/freedesktop/login1 org.freedesktop.login1.Manager.Inhibit(s idle, s Quillet, s "
            + systemName.toStdString() + ", s block)"));
}

TEST(DBusPowerAssertions, EachIdReleasesOnlyWhatItsCreateTook)
{
    TestPlatform platform;
    FakeServices fake({ QStringLiteral("--logind"), QStringLiteral("--power-management") });
    ASSERT_TRUE(fake.ready());
    DBusPowerAssertions assertions(fake.connection(), fake.connection());

    // Each create takes one logind lock and one PowerManagement inhibitor of its own, so the fake
    // holds two of each.
    const auto first = assertions.create(systemSleep, systemName);
    const auto second = assertions.create(systemSleep, systemName);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    ASSERT_TRUE(waitForHeld(
        fake, { "logind idle block", "logind idle block", "powermanagement", "powermanagement" }));

    // Releasing the first leaves exactly the second create's pair.
    EXPECT_TRUE(assertions.release(*first));
    EXPECT_TRUE(waitForHeld(fake, { "logind idle block", "powermanagement" }));
    EXPECT_TRUE(assertions.release(*second));
    EXPECT_TRUE(waitForHeld(fake, {}));
}

// The answers come after the release: whatever they give is let go as it arrives, exactly once,
// and the display's inhibitor was asked for before the system's.
TEST(DBusPowerAssertions, AReleaseBeforeTheAnswersLetsGoOfWhatTheyBring)
{
    TestPlatform platform;
    FakeServices fake({ QStringLiteral("--logind"), QStringLiteral("--power-management"),
        QStringLiteral("--screensaver") });
    ASSERT_TRUE(fake.ready());
    DBusPowerAssertions assertions(fake.connection(), fake.connection());
    // All Inhibit answers are held, so the releases below come before any cookie is known.
    fake.holdReplies(true);

    const auto display = assertions.create(displaySleep, displayName);
    const auto system = assertions.create(systemSleep, systemName);
    ASSERT_TRUE(display && system);
    // Three calls: the ScreenSaver for the display assertion, then PowerManagement and logind for
    // the system one.
    ASSERT_TRUE(fake.waitForCalls(QStringLiteral("Inhibit"), 3));
    EXPECT_TRUE(assertions.release(*display));
    EXPECT_TRUE(assertions.release(*system));
    // The id is already forgotten although its answers are still held.
    EXPECT_FALSE(assertions.release(*system));
    EXPECT_THAT(describe(fake.calls()),
        ElementsAre(HasSubstr("ScreenSaver.Inhibit"), HasSubstr("PowerManagement.Inhibit"),
            HasSubstr("login1.Manager.Inhibit")));

    fake.holdReplies(false);
    // The three held answers now arrive, after both releases.
    EXPECT_EQ(fake.releaseHeld(), 3);

    // Only the ScreenSaver and PowerManagement are given back through UnInhibit, with the cookies
    // 41 and 42 from the fake; the logind lock is let go without an UnInhibit, and waitForHeld
    // checks it is gone too.
    ASSERT_TRUE(fake.waitForCalls(QStringLiteral("UnInhibit"), 2));
    EXPECT_TRUE(waitForHeld(fake, {})) << testing::PrintToString(describe(fake.openInhibitors()));
    // A second give-back of a cookie would be refused and logged.
    EXPECT_THAT(describe(fake.calls(QStringLiteral("UnInhibit"))),
        UnorderedElementsAreArray(
            { "/org/freedesktop/ScreenSaver org.freedesktop.ScreenSaver.UnInhibit(u 41)",
                "/org/freedesktop/PowerManagement/Inhibit "
                "org.freedesktop.PowerManagement.Inhibit.UnInhibit(u 42)" }));
    // An empty system log shows no give-back was refused.
    EXPECT_THAT(describe(platform.log->system), IsEmpty());
}

// A released assertion tries no further inhibitor when the first one refuses.
TEST(DBusPowerAssertions, AReleasedAssertionTriesNoOtherInhibitor)
{
    TestPlatform platform;
    // The ScreenSaver is served only at /ScreenSaver, so the call at the standard path is refused.
    FakeServices fake({ QStringLiteral("--screensaver"), QStringLiteral("--screensaver-path=/ScreenSaver") });
    ASSERT_TRUE(fake.ready());
    DBusPowerAssertions assertions(fake.connection(), fake.connection());
    fake.holdReplies(true);

    const auto id = assertions.create(displaySleep, displayName);
    ASSERT_TRUE(id);
    ASSERT_TRUE(fake.waitForCalls(QStringLiteral("Inhibit")));
    EXPECT_TRUE(assertions.release(*id));
    fake.holdReplies(false);
    fake.releaseHeld();

    // The refusal is logged in the same turn that would send the next call, and the fake records
    // calls in the order they come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.log->system.isEmpty(); }, 10000));
    // Only the standard path was tried; the trailing space keeps a /ScreenSaver call from
    // matching.
    EXPECT_THAT(describe(fake.calls(QStringLiteral("Inhibit"))),
        ElementsAre(HasSubstr("/org/freedesktop/ScreenSaver ")));
    EXPECT_THAT(describe(fake.openInhibitors()), IsEmpty());
}

// Before the bus has told which services there are, an id stands for whatever may come.
TEST(DBusPowerAssertions, WithoutAnyServiceGivesNoIdAndReleasesNothing)
{
    TestPlatform platform;
    FakeServices fake({});
    ASSERT_TRUE(fake.ready());
    DBusPowerAssertions assertions(fake.connection(), fake.connection());

    // Until the bus has told which services there are, create may still return an id, so this
    // waits for it to return none.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !assertions.create(systemSleep, systemName); }, 10000));
    EXPECT_EQ(assertions.create(displaySleep, displayName), std::nullopt);
    EXPECT_FALSE(assertions.release(4711));
    // Services that are not on the bus are not even called.
    EXPECT_THAT(describe(fake.calls()), IsEmpty());
}

TEST(DBusPowerAssertions, LogsARefusedRelease)
{
    TestPlatform platform;
    FakeServices fake({ QStringLiteral("--screensaver") });
    ASSERT_TRUE(fake.ready());
    DBusPowerAssertions assertions(fake.connection(), fake.connection());
    const auto id = assertions.create(displaySleep, displayName);
    ASSERT_TRUE(id);
    ASSERT_TRUE(waitForHeld(fake, { "screensaver" }));

    // With the fake stopped, the UnInhibit cannot succeed.
    fake.stop();

    // The id is still known, so release reports true; the failed give-back shows up only in the
    // log.
    EXPECT_TRUE(assertions.release(*id));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.log->system.isEmpty(); }, 10000));
    EXPECT_THAT(describe(platform.log->system), ElementsAre(HasSubstr("UnInhibit")));
}

TEST(DBusPowerAssertions, LetsGoOfEverythingWhenDestroyed)
{
    TestPlatform platform;
    FakeServices fake({ QStringLiteral("--logind"), QStringLiteral("--gnome") });
    ASSERT_TRUE(fake.ready());
    {
        DBusPowerAssertions assertions(fake.connection(), fake.connection());
        ASSERT_TRUE(assertions.create(systemSleep, systemName));
        ASSERT_TRUE(assertions.create(displaySleep, displayName));
        ASSERT_TRUE(waitForHeld(fake, { "logind idle block", "gnome 4", "gnome 8" }));
        // Waiting for the answers first means the destructor has real inhibitors to let go of.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !assertions.hasCallsInFlight(); }, 10000));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return fake.openInhibitors().isEmpty(); }, 10000))
        << testing::PrintToString(describe(fake.openInhibitors()));
}

TEST(DBusPowerAssertions, DeclaresUserActivityToTheScreenSaver)
{
    TestPlatform platform;
    FakeServices fake({ QStringLiteral("--screensaver") });
    ASSERT_TRUE(fake.ready());
    DBusPowerAssertions assertions(fake.connection(), fake.connection());

    // The activity goes to the ScreenSaver as SimulateUserActivity.
    assertions.declareUserActivity(QStringLiteral("Quillet: Waking for executing"));

    EXPECT_TRUE(fake.waitForCalls(QStringLiteral("SimulateUserActivity")));
}

} // namespace
