#include "platform/ActionKinds.h"

#include "EngineFixture.h"
#include "engine/ActionCommand.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;

namespace {

using ActionKindsTest = EngineTest;

// Each row of the table reaches everything that acts on it: the stored code, the name that stored
// settings and the bus use, the command the engine runs (parsed back to the same kind), and the backend
// call of a timer that runs it.
TEST_F(ActionKindsTest, EveryKindGoesFromItsCodeToItsBackendCall)
{
    for (const ActionKind& kind : ActionKinds::all()) {
        SCOPED_TRACE(kind.caseName);
        const std::optional<ActionsList> decoded = ActionsList::fromActionCode(kind.code, {});
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->powerAction(), kind.action);
        EXPECT_EQ(decoded->actionCode(), kind.code);
        EXPECT_EQ(ActionKinds::withCaseName(decoded->caseName()), &kind);
        EXPECT_EQ(ActionKinds::withVerb(QLatin1String(kind.verb)), &kind);
        EXPECT_EQ(ActionKinds::of(kind.action).code, kind.code);
        EXPECT_EQ(ActionCommand::of(*decoded).source,
            QStringLiteral("tell application \"System Events\" to %1").arg(QLatin1String(kind.commandWords)));
        EXPECT_FALSE(decoded->displayName().isEmpty());

        platform.powerActions->performed.clear();
        startCountdown(TimerMode::Relative, 5, *decoded);
        platform.advance(5);
        EXPECT_THAT(platform.powerActions->performed, ElementsAre(kind.action));
    }
    // The codes are distinct and none is a script's.
    std::set<int> codes;
    for (const ActionKind& kind : ActionKinds::all())
        codes.insert(kind.code);
    EXPECT_EQ(codes.size(), ActionKinds::all().size());
    EXPECT_FALSE(codes.contains(ActionsList::scriptActionCode));
    EXPECT_FALSE(ActionsList::fromActionCode(99, {}));
}

// What stored records, the bus, the command line and scripts rely on: a code or a word, once given to
// a kind, keeps meaning that kind in every later version.
TEST_F(ActionKindsTest, CodesNamesVerbsAndCommandsStayWhatTheyWere)
{
    const struct
    {
        int code;
        PowerAction action;
        const char* caseName;
        const char* verb;
        const char* command;
        const char* name;
        bool ownSegment;
    } kinds[] = {
        { 0, PowerAction::ShutDown, "ShutDown", "shutdown", "shut down", "Shutdown", true },
        { 1, PowerAction::Restart, "Restart", "restart", "restart", "Restart", true },
        { 2, PowerAction::Sleep, "Sleep", "sleep", "sleep", "Sleep", true },
        { 3, PowerAction::LogOut, "LogOut", "logout", "log out", "Log Out", true },
        { 5, PowerAction::Hibernate, "Hibernate", "hibernate", "hibernate", "Hibernate", false },
        { 6, PowerAction::HybridSleep, "HybridSleep", "hybrid-sleep", "hybrid sleep", "Hybrid Sleep", false },
        { 7, PowerAction::LockScreen, "LockScreen", "lock", "lock screen", "Lock Screen", false },
    };
    ASSERT_EQ(ActionKinds::all().size(), std::size(kinds));
    for (const auto& expected : kinds) {
        SCOPED_TRACE(expected.caseName);
        const std::optional<ActionsList> decoded = ActionsList::fromActionCode(expected.code, {});
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->powerAction(), expected.action);
        EXPECT_EQ(decoded->caseName(), QLatin1String(expected.caseName));
        EXPECT_EQ(decoded->displayName(), QLatin1String(expected.name));
        EXPECT_EQ(ActionKinds::withVerb(QLatin1String(expected.verb)), decoded->builtIn());
        EXPECT_EQ(powerActionName(expected.action), QLatin1String(expected.command));
        EXPECT_EQ(decoded->builtIn()->segment >= 0, expected.ownSegment);
    }
    EXPECT_TRUE(ActionsList::fromActionCode(4, QStringLiteral("id"))->isScript());
    EXPECT_FALSE(ActionsList::fromActionCode(8, {}));
}

// Locking is no power action: no reminder before it, and locking every half hour is a timer like any
// other, each run warned and locked once.
TEST_F(ActionKindsTest, ARepeatLockScreenEveryHalfHourLocksAtEachRun)
{
    EXPECT_FALSE(ActionKinds::of(PowerAction::LockScreen).remindsToSaveWork);
    const auto timer
        = startCountdown(TimerMode::Repeat, 30 * 60, ActionsList::BuiltIn(PowerAction::LockScreen));

    platform.advance(30 * 60);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::LockScreen));
    platform.advance(30 * 60);
    EXPECT_THAT(
        platform.powerActions->performed, ElementsAre(PowerAction::LockScreen, PowerAction::LockScreen));
    EXPECT_TRUE(timer->isRunning());
    ASSERT_GE(platform.notifications->delivered.size(), 2u);
    EXPECT_TRUE(
        platform.notifications->delivered[0].second.informativeText.contains(QLatin1String("Lock Screen")))
        << platform.notifications->delivered[0].second.informativeText.toStdString();
}

} // namespace
