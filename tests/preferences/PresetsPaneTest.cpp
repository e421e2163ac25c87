/*
 * Checks the presets pane: choosing an action from the segmented selector or its last segment's
 * menu, picking a length, and adding, changing and removing presets, along with how store failures
 * are handled. The fixture holds one pane and helpers that drive its controls the way a person
 * would. stored() reads presets back through PrefabModels rather than from the pane, so each check
 * compares what the table shows with what the store holds. Row labels are compared with the action
 * or name followed by a duration in hours, minutes and seconds.
 */
#include "../timerui/TimerWindowFixture.h"
#include "StoreFault.h"
#include "persistence/PrefabModels.h"
#include "persistence/ScriptsModel.h"
#include "platform/Bundle.h"
#include "platform/DateComponentsFormatter.h"
#include "preferences/PrefabTableCellView.h"
#include "preferences/PreferencesPrefabsViewController.h"
#include "scripts/ScriptPopover.h"
#include "scripts/ScriptViewController.h"
#include "scripts/ScriptsUi.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class PresetsPaneTest : public TimerWindowTest
{
protected:
    void choose(int segment) { click(pane.actionSelector()->buttonForSegment(segment)); }
    void setLength(const QTime& length) { type(pane.timePicker(), length); }
    void add() { click(pane.addButton()); }
    // Reads every preset through a model from PrefabModels::make(), not through the pane, so
    // checks see what reached the store.
    QList<Prefabs> stored() const { return PrefabModels::make()->getAll().toList(); }
    QAction* itemNamed(const QString& text) const
    {
        for (QAction* item : pane.customActionMenu()->actions()) {
            if (item->text() == text)
                return item;
        }
        return nullptr;
    }
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < pane.numberOfRows(); ++row)
            texts << pane.cellForRow(row)->name()->text();
        return texts;
    }
    // Formats a length with hours, minutes and seconds fields, the form expected inside a row's
    // parentheses.
    static QString duration(double seconds)
    {
        return *DateComponentsFormatter().stringFromTimeIntervalWithFormat(
            DateComponentsFormatter::Hour | DateComponentsFormatter::Minute | DateComponentsFormatter::Second,
            seconds);
    }

    PreferencesPrefabsViewController pane;
};

TEST_F(PresetsPaneTest, AddNeedsAnActionAndALength)
{
    EXPECT_FALSE(pane.addButton()->isEnabled());
    setLength(QTime(0, 10));
    EXPECT_FALSE(pane.addButton()->isEnabled());
    // Calling addPrefab directly gets round the disabled button, showing that the method itself
    // refuses without an action.
    pane.addPrefab(); // without an action: nothing stored
    EXPECT_TRUE(stored().isEmpty());

    choose(0);
    EXPECT_TRUE(pane.addButton()->isEnabled());
    setLength(QTime(0, 0));
    EXPECT_FALSE(pane.addButton()->isEnabled());
    setLength(QTime(0, 10));
    EXPECT_TRUE(pane.addButton()->isEnabled());
}

TEST_F(PresetsPaneTest, AddingSleepForAnHourAndAHalfStoresARelativePresetOf5400Seconds)
{
    choose(2);
    // One hour thirty is 90 minutes, 5400 seconds; segment 2 is the Sleep action, whose name the
    // preset takes when none is typed.
    setLength(QTime(1, 30));
    add();
    const QList<Prefabs> presets = stored();
    ASSERT_EQ(presets.size(), 1);
    EXPECT_EQ(presets[0].length, 5400);
    EXPECT_EQ(presets[0].mode, 1);
    EXPECT_EQ(presets[0].name, QStringLiteral("Sleep"));
    EXPECT_EQ(presets[0].action, ActionsList::Sleep().actionCode());
    EXPECT_THAT(rows(), ElementsAre(QStringLiteral("Sleep (") + duration(5400) + QLatin1Char(')')));
}

// A length is the hours, minutes and seconds picked, also on the days the clock changes (Berlin: 29 March
// 2026 skips 02:00 to 03:00, 25 October 2026 repeats 02:00 to 03:00).
TEST_F(PresetsPaneTest, APresetsLengthIsThePickedTimeOnEveryDay)
{
    const QDate days[] = { QDate(2026, 3, 29), QDate(2026, 10, 25), QDate(2026, 12, 7) };
    // Each picked time against its seconds: 3:30 is 3 × 3600 + 30 × 60 = 12600, and 1:30:15 adds
    // 15 s to 5400 for 5415.
    const std::pair<QTime, double> lengths[]
        = { { QTime(3, 30), 12600 }, { QTime(2, 30), 9000 }, { QTime(1, 30, 15), 5415 } };
    for (const QDate& day : days) {
        // The clock is set before each day's pane is built, so that pane starts while the clock
        // reads noon of that day.
        platform.clock->setNow(QDateTime(day, QTime(12, 0)));
        PreferencesPrefabsViewController dayPane;
        click(dayPane.actionSelector()->buttonForSegment(2));
        for (const auto& [picked, seconds] : lengths) {
            SCOPED_TRACE((day.toString(Qt::ISODate) + QLatin1Char(' ') + picked.toString()).toStdString());
            type(dayPane.timePicker(), picked);
            click(dayPane.addButton());
            EXPECT_EQ(stored().last().length, seconds);
        }
    }
}

TEST_F(PresetsPaneTest, AddingTwiceStoresTwoEqualPresetsWithTheirOwnIds)
{
    choose(1);
    setLength(QTime(0, 0, 45));
    add();
    add();
    const QList<Prefabs> presets = stored();
    ASSERT_EQ(presets.size(), 2);
    // Equal action, length and name are allowed twice; only the ids tell the two apart.
    EXPECT_NE(presets[0].id, presets[1].id);
    EXPECT_EQ(presets[0].name, presets[1].name);
    EXPECT_EQ(presets[0].length, presets[1].length);
    EXPECT_EQ(pane.numberOfRows(), 2);
}

TEST_F(PresetsPaneTest, RemovingARowDeletesItsPresetAndKeepsTheOrderOfTheOthers)
{
    const int segments[] = { 0, 1, 2 };
    for (int segment : segments) {
        choose(segment);
        // Segments 0, 1 and 2 get 10, 20 and 30 minutes, that is 600, 1200 and 1800 seconds, so
        // the row removed is the 1200 s one.
        setLength(QTime(0, 10 * (segment + 1)));
        add();
    }
    const QString middle = pane.cellForRow(1)->id;
    click(pane.cellForRow(1)->remove());
    // Runs deferred deletions now, so a cell removed with deleteLater is gone before the rows are
    // read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(rows(),
        ElementsAre(QStringLiteral("Shutdown (") + duration(600) + QLatin1Char(')'),
            QStringLiteral("Sleep (") + duration(1800) + QLatin1Char(')')));
    for (const Prefabs& preset : stored())
        EXPECT_NE(preset.id, middle);
    EXPECT_EQ(stored().size(), 2);
}

// A chosen row fills the controls; Change gives that preset, under its id, what they then hold. A name
// left empty follows the action.
TEST_F(PresetsPaneTest, AChosenPresetIsRenamedAndGetsANewLengthAndAction)
{
    choose(2);
    setLength(QTime(1, 30));
    add();
    choose(1);
    setLength(QTime(0, 10));
    QTest::keyClicks(pane.nameField(), QStringLiteral("Evening"));
    add();
    EXPECT_THAT(rows(),
        ElementsAre(QStringLiteral("Sleep (") + duration(5400) + QLatin1Char(')'),
            QStringLiteral("Evening (") + duration(600) + QLatin1Char(')')));
    EXPECT_FALSE(pane.changeButton()->isEnabled());

    pane.prefabTable()->setCurrentRow(0);
    EXPECT_EQ(pane.action(), ActionsList::Sleep());
    EXPECT_EQ(pane.actionSelector()->selectedSegment(), 2);
    EXPECT_EQ(pane.timePicker()->dateValue().time(), QTime(1, 30));
    // The row was added with no name typed, so the field stays empty and shows the action's name
    // only as its placeholder.
    EXPECT_EQ(pane.nameField()->text(), QString());
    EXPECT_EQ(pane.nameField()->placeholderText(), QStringLiteral("Sleep"));
    EXPECT_TRUE(pane.changeButton()->isEnabled());

    const QString first = stored()[0].id;
    choose(0);
    setLength(QTime(0, 45));
    QTest::keyClicks(pane.nameField(), QStringLiteral("Before bed"));
    // Change rewrites the chosen preset in place: same id and position, segment 0's ShutDown
    // action and 45 minutes, 2700 seconds.
    click(pane.changeButton());
    EXPECT_EQ(stored()[0].id, first);
    EXPECT_EQ(stored()[0].action, ActionsList::ShutDown().actionCode());
    EXPECT_EQ(stored()[0].length, 2700);
    EXPECT_THAT(rows(),
        ElementsAre(QStringLiteral("Before bed (") + duration(2700) + QLatin1Char(')'),
            QStringLiteral("Evening (") + duration(600) + QLatin1Char(')')));
    EXPECT_EQ(pane.prefabTable()->currentRow(), 0);
    EXPECT_EQ(stored()[1].length, 600);

    pane.prefabTable()->setCurrentRow(1);
    EXPECT_EQ(pane.nameField()->text(), QStringLiteral("Evening"));
    EXPECT_EQ(pane.action(), ActionsList::Restart());
    // Emptying the name of Evening before Change stores Restart, its action's name, and the
    // table's accessible text follows.
    pane.nameField()->clear();
    click(pane.changeButton());
    EXPECT_EQ(stored()[1].name, QStringLiteral("Restart"));
    EXPECT_EQ(pane.prefabTable()->item(1)->data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Restart (") + duration(600) + QLatin1Char(')'));
}

TEST_F(PresetsPaneTest, StoreFailuresGoToTheSystemLogAndLeaveTheListAsItWas)
{
    choose(0);
    setLength(QTime(0, 10));
    add();
    for (const auto kind : { ScopedStoreFault::Kind::Write, ScopedStoreFault::Kind::Open }) {
        platform.log->system.clear();
        {
            // The inner block bounds the fault, so the counts after it read the store once the
            // fault is gone.
            ScopedStoreFault fault(kind);
            add();
            click(pane.cellForRow(0)->remove());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(pane.numberOfRows(), 1);
        }
        // One entry for the failed add and one for the failed removal, for each kind of fault.
        EXPECT_EQ(platform.log->system.size(), 2);
        EXPECT_EQ(stored().size(), 1);
    }
}

TEST_F(PresetsPaneTest, AFavouriteScriptShowsMoreAndABuiltInActionLogOutAgain)
{
    Scripts favourite;
    favourite.name = QStringLiteral("Backup.bash");
    favourite.favorited = 1;
    Scripts other;
    other.name = QStringLiteral("Other.scpt");
    // Both scripts go in with one write; only favourite is marked as favourited.
    ASSERT_TRUE(ScriptsModel::make()->store.write([&](RecordWrite& write) {
        write.add(favourite);
        write.add(other);
    }));

    // Emitting aboutToShow builds the menu as opening it would; the listed name drops the file
    // extension.
    Q_EMIT pane.customActionMenu()->aboutToShow();
    QAction* item = itemNamed(QStringLiteral("Backup"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(itemNamed(QStringLiteral("Other")));
    EXPECT_EQ(pane.customActionMenu()->actions().last(), pane.scriptManagerItem());
    EXPECT_TRUE(pane.scriptManagerItem()->isEnabled());
    item->trigger();
    EXPECT_EQ(pane.action(), ActionsList::Script(favourite.id));
    EXPECT_EQ(pane.lastSegmentImage(), QStringLiteral("more"));
    EXPECT_EQ(pane.actionSelector()->selectedSegment(), 3);
    Q_EMIT pane.customActionMenu()->aboutToHide();
    // advance(0) runs what hiding left queued; after it one action remains in the menu.
    platform.advance(0);
    EXPECT_EQ(pane.customActionMenu()->actions().size(), 1);

    // A plain segment replaces the script and puts the last segment's image back to logOut.
    choose(1);
    EXPECT_EQ(pane.action(), ActionsList::Restart());
    EXPECT_EQ(pane.lastSegmentImage(), QStringLiteral("logOut"));
    setLength(QTime(0, 5));
    // didSelectScript sets the script directly, and Add stores its id as idScript.
    pane.didSelectScript(ActionsList::Script(favourite.id));
    add();
    ASSERT_EQ(stored().size(), 1);
    EXPECT_EQ(stored()[0].idScript, favourite.id);
}

// An action of the last segment's menu is a preset's action as a script is, kept by its code.
TEST_F(PresetsPaneTest, AnActionOfTheMenuShowsInTheLastSegmentAndIsStoredByItsCode)
{
    Q_EMIT pane.customActionMenu()->aboutToShow();
    QAction* hibernate = itemNamed(QStringLiteral("Hibernate"));
    ASSERT_TRUE(hibernate);
    hibernate->trigger();
    Q_EMIT pane.customActionMenu()->aboutToHide();
    platform.advance(0);

    EXPECT_EQ(pane.action(), ActionsList::BuiltIn(PowerAction::Hibernate));
    EXPECT_EQ(pane.lastSegmentImage(), QStringLiteral("hibernate"));
    // The last segment takes the chosen action's image and accessible name.
    EXPECT_EQ(pane.actionSelector()->buttonForSegment(3)->accessibleName(), QStringLiteral("Hibernate"));
    EXPECT_EQ(pane.actionSelector()->selectedSegment(), 3);
    setLength(QTime(0, 20));
    add();
    ASSERT_EQ(stored().size(), 1);
    // Kept as the menu action's code, 5 here, with the action's title as the name.
    EXPECT_EQ(stored()[0].action, 5);
    EXPECT_EQ(stored()[0].name, QStringLiteral("Hibernate"));
}

// A preset's script can come from the script manager too, as a timer's does.
TEST_F(PresetsPaneTest, TheScriptManagerItemOpensThePopoverThatSetsThePresetsScript)
{
    // Registers the script controllers on the platform storyboard so the manager item has a
    // popover to show.
    ScriptsUi::registerControllers(*platform.storyboard);
    QDir().mkpath(Bundle::scriptsDirectory());
    // An empty file in the scripts directory gives the popover's table one row to select.
    QFile file(Bundle::scriptsDirectory() + QStringLiteral("/Backup.scpt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    pane.scriptManagerItem()->trigger();
    auto* popover = dynamic_cast<ScriptPopover*>(pane.scriptManagerPopover());
    ASSERT_TRUE(popover);
    EXPECT_TRUE(popover->isShown());
    popover->viewController()->tableView()->selectRow(0);
    QTest::mouseClick(popover->viewController()->selectScriptButton(), Qt::LeftButton);
    // The record for the file is looked up by its name after the choice, and the pane's action
    // must point at its id.
    const std::optional<Scripts> backup
        = ScriptsModel::make()->getByName(QStringLiteral("Backup.scpt")).first();
    ASSERT_TRUE(backup);
    EXPECT_EQ(pane.action(), ActionsList::Script(backup->id));
    EXPECT_EQ(pane.lastSegmentImage(), QStringLiteral("more"));
}

} // namespace
