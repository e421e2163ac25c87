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

} // namespace
