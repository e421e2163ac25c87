/*
 * Tests the persisted record types and their models over the object store. The fixture tests use
 * its TestPlatform, and add scripts through a fresh ScriptsModel. They cover new-record defaults,
 * lookups and favourites, live result sets and iteration, presets, scheduler cache records, store
 * faults and schema changes. The plain tests at the end cover the text and integer codecs for day
 * lists, action codes, timer modes, watched programs and display names.
 */
#include "StoreFault.h"
#include "TestPlatform.h"
#include "persistence/ActionsList.h"
#include "persistence/DayList.h"
#include "persistence/PrefabModels.h"
#include "persistence/SchedulersModel.h"
#include "persistence/ScriptsModel.h"
#include "persistence/TimerMode.h"
#include "persistence/WatchedProgram.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::UnorderedElementsAre;

namespace {

class RecordsTest : public testing::Test
{
protected:
    // Failures are reported as test failures, but the record is still returned so the caller can
    // go on with its id.
    Scripts addScript(const QString& name, int favorited = 0)
    {
        Scripts script;
        script.name = name;
        script.content = QStringLiteral("log \"hi\"");
        script.favorited = favorited;
        auto model = ScriptsModel::make();
        EXPECT_TRUE(model.hasValue());
        EXPECT_TRUE(model->add(script));
        return script;
    }

    // Collects names for order-free matching, since results come back in no promised order.
    static QStringList names(const Results<Scripts>& results)
    {
        QStringList names;
        for (const Scripts& script : results)
            names << script.name;
        return names;
    }

    TestPlatform platform;
};

TEST_F(RecordsTest, NewRecordsHaveTheirDefaults)
{
    const SchedulerCache cache;
    EXPECT_EQ(cache.id.size(), 36);
    EXPECT_EQ(cache.id, cache.id.toUpper());
    // Every date of a new cache record starts at the platform's current time, which is why they
    // compare equal to the fake clock.
    EXPECT_EQ(cache.created, platform.now());
    EXPECT_EQ(cache.startedAt, platform.now());
    EXPECT_EQ(cache.executeAt, platform.now());
    // A new cache record starts at mode 0, a value timerModeFromRawValue rejects, while a new
    // preset starts at 1, Relative.
    EXPECT_EQ(cache.mode, 0);
    EXPECT_EQ(Prefabs().mode, 1);
    EXPECT_EQ(Scripts().fileType, QStringLiteral("scpt"));
    // Each default-constructed script draws a new id.
    EXPECT_NE(Scripts().id, Scripts().id);
}

TEST_F(RecordsTest, ScriptsAreFoundByIdByNameAndAsFavourites)
{
    // Two names differ only by an apostrophe, so a name lookup must match exactly.
    const Scripts backup = addScript(QStringLiteral("Bob's backup.scpt"), 1);
    addScript(QStringLiteral("Bobs backup.scpt"));
    addScript(QStringLiteral("Clean.bash"), 1);

    auto model = ScriptsModel::make();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->get(backup.id)->name, QStringLiteral("Bob's backup.scpt"));
    // An id holding quotes and an OR clause matches no record.
    EXPECT_FALSE(model->get(QStringLiteral("' OR '1'='1")));
    EXPECT_THAT(names(model->getByName(QStringLiteral("Bob's backup.scpt"))),
        UnorderedElementsAre(QStringLiteral("Bob's backup.scpt")));
    EXPECT_THAT(names(model->getFavorites()),
        UnorderedElementsAre(QStringLiteral("Bob's backup.scpt"), QStringLiteral("Clean.bash")));
}

TEST_F(RecordsTest, SetFavoritedChangesOnlyThatRecord)
{
    const Scripts first = addScript(QStringLiteral("a.scpt"));
    const Scripts second = addScript(QStringLiteral("b.scpt"));
    auto model = ScriptsModel::make();

    ASSERT_TRUE(model->setFavorited(first.id, 1));
    EXPECT_EQ(model->get(first.id)->favorited, 1);
    EXPECT_EQ(model->get(second.id)->favorited, 0);

    // An unknown id succeeds and changes no record.
    ASSERT_TRUE(model->setFavorited(QStringLiteral("no such id"), 1));
    EXPECT_THAT(names(model->getFavorites()), UnorderedElementsAre(QStringLiteral("a.scpt")));
}

TEST_F(RecordsTest, ResultSetsAreLive)
{
    const Scripts script = addScript(QStringLiteral("a.scpt"), 1);
    auto model = ScriptsModel::make();
    // The result is live: its count follows later writes without a new query.
    const Results<Scripts> favourites = model->getFavorites();
    ASSERT_EQ(favourites.count(), 1);

    // Removed straight through the store, so the result set notices a change the model did not
    // make.
    ASSERT_TRUE(model->store.write([&](RecordWrite& write) { write.remove(script); }));
    EXPECT_EQ(favourites.count(), 0);
    EXPECT_FALSE(favourites.first());
    addScript(QStringLiteral("b.scpt"), 1);
    EXPECT_EQ(favourites.count(), 1);
}

// end() taken before begin(), and a second walk after a change while the first is under way: each walk
// sees the records as they were when it began.
TEST_F(RecordsTest, IterationIsSafeInEveryOrder)
{
    addScript(QStringLiteral("a.scpt"));
    addScript(QStringLiteral("b.scpt"));
    const Results<Scripts> all = ScriptsModel::make()->store.objects<Scripts>();

    // end() is taken before begin(), and these two iterators keep spanning two records even after
    // a third is added.
    const auto last = all.end();
    const auto first = all.begin();
    EXPECT_EQ(std::distance(first, last), 2);
    addScript(QStringLiteral("c.scpt"));
    // A walk begun after the addition sees all three records.
    const QList<Scripts> again(all.begin(), all.end());
    EXPECT_EQ(again.size(), 3);
    EXPECT_EQ(std::distance(first, last), 2);
}

TEST_F(RecordsTest, PresetKeepsActionCodeScriptIdAndLength)
{
    const Scripts script = addScript(QStringLiteral("Backup.scpt"));
    auto model = PrefabModels::make();
    // A Sleep preset stores action code 2 and no script id; a script preset stores code 4 with the
    // script's id.
    ASSERT_TRUE(model->add(ActionsList::Sleep(), 1800));
    ASSERT_TRUE(model->add(ActionsList::Script(script.id), 60));

    const QList<Prefabs> presets = model->getAll().toList();
    ASSERT_EQ(presets.size(), 2);
    EXPECT_EQ(presets[0].action, 2);
    EXPECT_EQ(presets[0].idScript, QString());
    EXPECT_EQ(presets[0].name, QStringLiteral("Sleep"));
    EXPECT_EQ(presets[0].length, 1800);
    EXPECT_EQ(presets[0].mode, 1);
    EXPECT_EQ(presets[1].action, 4);
    EXPECT_EQ(presets[1].idScript, script.id);
    // The preset is named from the action's display name, here the script's name up to its first
    // full stop.
    EXPECT_EQ(presets[1].name, QStringLiteral("Backup"));

    ASSERT_TRUE(model->remove(presets[0].id));
    ASSERT_EQ(model->getAll().count(), 1);
    EXPECT_EQ(model->getAll().first()->action, 4);
}

// A preset keeps its id through a change; a name left empty follows the action.
TEST_F(RecordsTest, PresetIsChangedInPlaceAndNamedByTheUserOrAfterItsAction)
{
    auto model = PrefabModels::make();
    // The user's name is trimmed, so "  Nap  " is stored as "Nap".
    ASSERT_TRUE(model->add(ActionsList::Sleep(), 1800, QStringLiteral("  Nap  ")));
    ASSERT_TRUE(model->add(ActionsList::LogOut(), 60));
    const QList<Prefabs> before = model->getAll().toList();
    EXPECT_EQ(before[0].name, QStringLiteral("Nap"));

    // change keeps the preset's id and its place in the list, and Restart is stored as code 1.
    ASSERT_TRUE(model->change(before[0].id, ActionsList::Restart(), 600, QStringLiteral("Evening")));
    QList<Prefabs> after = model->getAll().toList();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].id, before[0].id);
    EXPECT_EQ(after[0].action, 1);
    EXPECT_EQ(after[0].length, 600);
    EXPECT_EQ(after[0].name, QStringLiteral("Evening"));
    EXPECT_EQ(after[1].name, QStringLiteral("Log Out"));
    EXPECT_EQ(after[1].length, 60);

    const Scripts script = addScript(QStringLiteral("Backup.scpt"));
    // A name of spaces only counts as empty, so the preset takes the script's display name.
    ASSERT_TRUE(model->change(before[0].id, ActionsList::Script(script.id), 600, QStringLiteral(" ")));
    after = model->getAll().toList();
    EXPECT_EQ(after[0].name, QStringLiteral("Backup"));
    EXPECT_EQ(after[0].action, 4);
    EXPECT_EQ(after[0].idScript, script.id);
}

TEST_F(RecordsTest, SchedulersModelDeletesOneCacheRecord)
{
    auto model = SchedulersModel::make();
    SchedulerCache a;
    SchedulerCache b;
    // The two records share an id, and remove(a) still deletes only one of them.
    b.id = a.id; // two records of one timer are still two records
    ASSERT_TRUE(model->store.write([&](RecordWrite& write) {
        write.add(a);
        write.add(b);
    }));
    ASSERT_EQ(model->getAll().count(), 2);
    ASSERT_TRUE(model->remove(a));
    EXPECT_EQ(model->getAll().count(), 1);
}

TEST_F(RecordsTest, StoreFailuresReachTheCallerAndChangeNothing)
{
    const Scripts script = addScript(QStringLiteral("a.scpt"));
    {
        ScopedStoreFault fault(ScopedStoreFault::Kind::Open);
        // Closing every store makes the next make reopen it, and under the Open fault all three
        // models fail.
        ObjectStore::closeAll();
        EXPECT_FALSE(ScriptsModel::make().hasValue());
        EXPECT_FALSE(PrefabModels::make().hasValue());
        EXPECT_FALSE(SchedulersModel::make().hasValue());
    }
    auto model = ScriptsModel::make();
    // Under the Write fault both writes fail, and the store keeps the single record with favorited
    // still 0.
    ScopedStoreFault fault(ScopedStoreFault::Kind::Write);
    EXPECT_FALSE(model->setFavorited(script.id, 1).hasValue());
    Scripts other;
    EXPECT_FALSE(model->add(other).hasValue());
    EXPECT_EQ(model->get(script.id)->favorited, 0);
    EXPECT_EQ(model->store.objects<Scripts>().count(), 1);
}

// A record type that gains a field makes the next launch start from an empty store.
TEST_F(RecordsTest, StoreOfAnotherSchemaIsDiscardedAtLaunch)
{
    addScript(QStringLiteral("a.scpt"));
    ObjectStore::closeAll();
    {
        ObjectStore::Configuration older = RecordStore::configuration();
        // The first record type gains a field, and the file is opened under that schema, which
        // deleteIfSchemaDiffers lets it rewrite.
        older.schema.first().fields << FieldSchema { QStringLiteral("retired"), FieldType::Int };
        older.deleteIfSchemaDiffers = true;
        auto store = ObjectStore::open(older); // the file now holds another schema
        ASSERT_TRUE(store);
    }
    ObjectStore::closeAll();
    // The normal configuration no longer matches the file and cannot open it.
    EXPECT_FALSE(ScriptsModel::make().hasValue());

    // Mismatched files are now discarded on open, so the models start from an empty store.
    RecordStore::discardOnSchemaChange();
    auto model = ScriptsModel::make();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->store.objects<Scripts>().count(), 0);
    EXPECT_EQ(model->store.objects<Prefabs>().count(), 0);
}

struct DayListCase
{
    const char* list;
    std::vector<TimerDaily> days;
};

// gtest prints each parameter as its quoted list text in names and failure messages.
void PrintTo(const DayListCase& c, std::ostream* os)
{
    *os << '"' << c.list << '"';
}

class DayListDecodeTest : public testing::TestWithParam<DayListCase>
{ };

TEST_P(DayListDecodeTest, KeepsOnlyTheDayNumbers)
{
    TimerDays expected;
    // Only the listed days get an entry, each set to true.
    for (TimerDaily day : GetParam().days)
        expected[day] = true;
    EXPECT_EQ(daysFromDayList(QString::fromLatin1(GetParam().list)), expected);
}

// Numbers 1 (Sunday) to 7 (Saturday) are split on ";"; entries such as 0, -1, 8, 9, "x", "+2", "
// 3" and "3.0" are dropped, repeats count once, and order does not matter.
INSTANTIATE_TEST_SUITE_P(DayLists, DayListDecodeTest,
    testing::Values(DayListCase { "", {} }, DayListCase { "7", { TimerDaily::saturday } },
        DayListCase { "2;9;x", { TimerDaily::monday } },
        DayListCase { "4;2", { TimerDaily::monday, TimerDaily::wednesday } },
        DayListCase { "1;1;0;-1;8;+2; 3;3.0", { TimerDaily::sunday } },
        DayListCase { "1;2;3;4;5;6;7",
            { TimerDaily::sunday, TimerDaily::monday, TimerDaily::tuesday, TimerDaily::wednesday,
                TimerDaily::thursday, TimerDaily::friday, TimerDaily::saturday } }));

TEST(DayListEncode, SelectedDaysOnly)
{
    TimerDays days = defaultTimerDays();
    for (auto& [day, selected] : days)
        selected = day == TimerDaily::monday || day == TimerDaily::wednesday;
    const QString list = dayListFromDays(days);
    // The encoder gives no fixed order, so both orders are accepted.
    EXPECT_TRUE(list == QStringLiteral("2;4") || list == QStringLiteral("4;2")) << qPrintable(list);
    EXPECT_EQ(daysFromDayList(list).size(), 2u);
    // An empty map, or one whose days are all unselected, encodes to an empty string.
    EXPECT_EQ(dayListFromDays({}), QString());
    EXPECT_EQ(dayListFromDays({ { TimerDaily::friday, false } }), QString());
}

TEST(ActionCode, DecodesTheKnownCodesAndNothingElse)
{
    EXPECT_EQ(ActionsList::fromActionCode(0, {}), ActionsList::ShutDown());
    EXPECT_EQ(ActionsList::fromActionCode(1, {}), ActionsList::Restart());
    EXPECT_EQ(ActionsList::fromActionCode(2, {}), ActionsList::Sleep());
    EXPECT_EQ(ActionsList::fromActionCode(3, {}), ActionsList::LogOut());
    // Only code 4 uses the script id.
    EXPECT_EQ(ActionsList::fromActionCode(4, QStringLiteral("X")), ActionsList::Script(QStringLiteral("X")));
    // Codes outside 0 to 4 decode to no action.
    for (int code : { 8, -1, 100 })
        EXPECT_FALSE(ActionsList::fromActionCode(code, {})) << code;
    // Each action's code and script id decode back to the same action.
    for (const ActionsList& action : { ActionsList::ShutDown(), ActionsList::Restart(), ActionsList::Sleep(),
             ActionsList::LogOut(), ActionsList::Script(QStringLiteral("X")) })
        EXPECT_EQ(ActionsList::fromActionCode(action.actionCode(), action.scriptId()), action);
}

// Stored records keep these values: a new mode only ever gets the next one.
TEST(ModeValue, DecodesOneToFiveAndNothingElse)
{
    for (TimerMode mode : allTimerModes)
        EXPECT_EQ(timerModeFromRawValue(timerModeRawValue(mode)), mode);
    EXPECT_EQ(timerModeRawValue(TimerMode::Relative), 1);
    EXPECT_EQ(timerModeRawValue(TimerMode::Daily), 4);
    EXPECT_EQ(timerModeRawValue(TimerMode::ProgramEnd), 5);
    // 0 (a new cache record's mode) and 6 (past the last mode) are both rejected.
    for (int value : { 0, 6, 9, -1 })
        EXPECT_FALSE(timerModeFromRawValue(value)) << value;
}

// A record's program comes back whole, a name with colons too; a damaged text is no program.
TEST(WatchedProgramRecord, ReadsBackWhatItWroteAndNothingElse)
{
    // Three fields and the name are joined by colons; decoding splits at the first three colons
    // only, so the name "a:b c" comes back whole.
    const WatchedProgram program { { 4242, 987654321, QStringLiteral("b00t-1d") }, QStringLiteral("a:b c") };
    EXPECT_EQ(program.recordText(), QStringLiteral("4242:987654321:b00t-1d:a:b c"));
    EXPECT_EQ(WatchedProgram::fromRecordText(program.recordText()), program);
    // Rejected: empty text, text with no colons, only three fields, a non-numeric first or second
    // field, and a first field of zero or below.
    for (const char* damaged : { "", "mon,tue", "4242:1:boot", "x:1:boot:rsync", "4242:y:boot:rsync",
             "0:1:boot:rsync", "-5:1:boot:rsync" })
        EXPECT_FALSE(WatchedProgram::fromRecordText(QString::fromLatin1(damaged))) << damaged;
}

TEST_F(RecordsTest, DisplayNameOfAScriptIsItsRecordNameUpToTheFirstFullStop)
{
    const Scripts backup = addScript(QStringLiteral("Backup.scpt"));
    const Scripts dotted = addScript(QStringLiteral("My.Backup.scpt"));
    const Scripts plain = addScript(QStringLiteral("Plain"));

    // A script's display name is its record name up to the first full stop: "My.Backup.scpt" gives
    // "My", and a name without a stop is kept whole.
    EXPECT_EQ(ActionsList::Script(backup.id).displayName(), QStringLiteral("Backup"));
    EXPECT_EQ(ActionsList::Script(dotted.id).displayName(), QStringLiteral("My"));
    EXPECT_EQ(ActionsList::Script(plain.id).displayName(), QStringLiteral("Plain"));
    // An id with no record and an empty id both fall back to "Script".
    EXPECT_EQ(ActionsList::Script(QStringLiteral("gone")).displayName(), QStringLiteral("Script"));
    EXPECT_EQ(ActionsList::Script(QString()).displayName(), QStringLiteral("Script"));
    // Built-in actions have fixed names, with "Shutdown" written as one word.
    EXPECT_EQ(ActionsList::ShutDown().displayName(), QStringLiteral("Shutdown"));
    EXPECT_EQ(ActionsList::LogOut().displayName(), QStringLiteral("Log Out"));
}

} // namespace
