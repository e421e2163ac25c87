/*
 * Covers the scripts list: which files in the scripts folder become rows, how each row pairs with
 * a stored record, the favourite and Edit cells, the popover that hands a chosen script to a
 * delegate, drops that copy files in, and the alerts shown when the folder, store or opener fails.
 * Each test writes its files before building a ScriptViewController or calling loadTableContent,
 * and reads the rows back through shownNames. Store failures are forced with ScopedStoreFault for
 * the length of its scope.
 */
#include "ScriptsFixture.h"
#include "StoreFault.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "scripts/Document.h"
#include "scripts/DropFileView.h"
#include "scripts/GlobalActions.h"
#include "scripts/ScriptEditorViewController.h"
#include "scripts/ScriptEditorWindowController.h"
#include "scripts/ScriptPopover.h"
#include "scripts/ScriptViewController.h"
#include "scripts/ScriptWindow.h"
#include "scripts/ScriptsFolder.h"
#include "scripts/TimerTableCellView.h"
#include "timerui/SchedulerViewController.h"
#include "timerui/SchedulerWindowController.h"
#include "timerui/TimerWindows.h"

#include <QAction>
#include <QApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// A script row has a cell that converts to true. Any other row is treated as the examples row, and
// its column 0 text is wrapped in brackets.
QStringList shownNames(const ScriptViewController& manager)
{
    QStringList names;
    for (int row = 0; row < manager.tableView()->rowCount(); ++row) {
        if (const TimerTableCellView cell = manager.cellAt(row))
            names << cell.itemName->text();
        else if (const QTableWidgetItem* example = manager.tableView()->item(row, 0))
            names << QStringLiteral("[%1]").arg(example->text());
    }
    return names;
}

// Where a person clicks: the middle of the item (a favourite box fills its narrow column).
void clickItem(const ScriptViewController& manager, const QTableWidgetItem* item)
{
    // The click goes to the viewport at the item's visual centre, so the table's own hit-testing
    // picks the cell.
    QTableWidget* table = manager.tableView();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
}

class RecordingDelegate : public ScriptActionDelegate
{
public:
    // Keeps each selection in order, so tests can check how many reached the delegate and which.
    void didSelectScript(const ActionsList& action) override { selected.push_back(action); }
    std::vector<ActionsList> selected;
};

} // namespace

class ScriptListTest : public ScriptsTest
{ };

struct FolderCase
{
    const char* name;
    std::vector<std::pair<const char*, QByteArray>> files; // a name ending in / is a folder
    QStringList shown; // in any order
};

class ScriptFolderContents : public ScriptsTest, public testing::WithParamInterface<FolderCase>
{ };

TEST_P(ScriptFolderContents, ListsTheTopLevelScriptFilesOnly)
{
    // Names ending in a slash are made as folders with mkpath, and every other name is written
    // with its bytes.
    for (const auto& [name, bytes] : GetParam().files) {
        const QString file = path(QString::fromUtf8(name));
        if (file.endsWith(QLatin1Char('/')))
            QDir().mkpath(file);
        else
            write(file, bytes);
    }
    ScriptViewController manager(ScriptViewController::Setting::Window);
    EXPECT_THAT(shownNames(manager), testing::UnorderedElementsAreArray(GetParam().shown));
    // Every row, the examples row included, has a matching entry in appleScriptTableContent.
    EXPECT_EQ(manager.tableView()->rowCount(), int(manager.appleScriptTableContent().size()));
    // Listing unusual files never raises an alert.
    EXPECT_THAT(platform.alerts->shown, IsEmpty());
}

// With no script files, only the examples row shows. In scripts_among_others, one row appears per
// kind, while Clean.SCPT adds no second row and the hidden file, the subfolder's script and the
// notes are left out. A name with two dots shows only the part before the first dot.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptFolderContents,
    testing::Values(FolderCase { "empty", {}, { "[Example Scripts]" } },
        FolderCase { "notes_and_a_subfolder", { { "notes.txt", "x" }, { "Old/inner.scpt", "log \"x\"" } },
            { "[Example Scripts]" } },
        FolderCase { "scripts_among_others",
            { { "Clean.scpt", "log \"c\"" }, { "Deploy.workflow/run", "#!/bin/sh\n" },
                { "sync.bash", "rsync" }, { "tidy.sh", "true" }, { "Clean.SCPT", "" }, { ".hidden.scpt", "" },
                { "Old/inner.scpt", "" }, { "notes.txt", "" } },
            { "Clean", "Deploy", "sync", "tidy" } },
        FolderCase { "a_name_with_two_dots", { { "Weekly.Backup.scpt", "" } }, { "Weekly" } }),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptListTest, SameNamedScriptsAreToldApartByTheirKindAndTheListIsSortedByName)
{
    // Three scripts named Mark differ only by kind, and one of them is a workflow folder.
    for (const char* name : { "Mark.sh", "b.scpt", "Mark.bash", "Zeta.scpt", "apple.sh", "Mark.workflow/" }) {
        const QString file = path(QString::fromUtf8(name));
        if (file.endsWith(QLatin1Char('/')))
            QDir().mkpath(file);
        else
            write(file, "");
    }
    ScriptViewController manager(ScriptViewController::Setting::Window);
    QStringList shown;
    for (int row = 0; row < manager.tableView()->rowCount(); ++row) {
        const TimerTableCellView cell = manager.cellAt(row);
        ASSERT_TRUE(cell);
        shown << cell.itemName->text() + QLatin1Char(' ') + cell.itemKind->text();
    }
    // Rows are sorted by name without regard to case (apple before b before Mark), and equal names
    // are ordered by kind.
    EXPECT_THAT(
        shown, ElementsAre("apple sh", "b scpt", "Mark bash", "Mark sh", "Mark workflow", "Zeta scpt"));
    // What a screen reader says of the row's favourite box and Edit tells the kinds apart too.
    EXPECT_EQ(
        manager.cellAt(3).itemFavorite->data(Qt::AccessibleTextRole), QStringLiteral("Favourite Mark.sh"));
    EXPECT_EQ(manager.cellAt(3).itemEdit->data(Qt::AccessibleTextRole), QStringLiteral("Edit Mark.sh"));
}

TEST_F(ScriptListTest, RecordsAreMadeOnceWithTheTextAndARenameIsANewScript)
{
    // Records are made when the controller lists the folder. The text file's content is stored as
    // read.
    write(path("sync.bash"), "rsync -a ~/Documents /media/backup\n");
    // The size 9 keeps the embedded zero byte. For this file the stored content is an empty
    // string.
    write(path("Compiled.scpt"), QByteArray("\xff\xfe\x00binary", 9));
    ScriptViewController manager(ScriptViewController::Setting::Window);
    const std::optional<Scripts> sync = record("sync.bash");
    ASSERT_TRUE(sync);
    EXPECT_EQ(sync->content, QStringLiteral("rsync -a ~/Documents /media/backup\n"));
    EXPECT_EQ(record("Compiled.scpt")->content, QString());

    auto model = ScriptsModel::make();
    ASSERT_TRUE(model->setFavorited(sync->id, 1));
    // After the file changes and the list reloads, there are still two records and the stored
    // content is the first text. A record is made once, and a reload keeps its favourite too.
    write(path("sync.bash"), "changed");
    manager.loadTableContent();
    EXPECT_EQ(ScriptsModel::make()->store.objects<Scripts>().count(), 2);
    EXPECT_EQ(record("sync.bash")->content, sync->content);
    EXPECT_EQ(record("sync.bash")->favorited, 1);

    // A rename gives a new record with a new id and no favourite, and the old record stays in the
    // store.
    ASSERT_TRUE(QFile::rename(path("sync.bash"), path("backup.bash")));
    manager.loadTableContent();
    const std::optional<Scripts> renamed = record("backup.bash");
    ASSERT_TRUE(renamed);
    EXPECT_NE(renamed->id, sync->id);
    EXPECT_EQ(renamed->favorited, 0);
    EXPECT_TRUE(record("sync.bash"));
    EXPECT_THAT(shownNames(manager), UnorderedElementsAre("backup", "Compiled"));
}

TEST_F(ScriptListTest, AStoreThatFailsShowsAnAlertAndKeepsWhatWasListed)
{
    write(path("Old.scpt"), "");
    {
        // This first listing records Old before any fault is set.
        ScriptViewController first(ScriptViewController::Setting::Window);
    }
    write(path("New.scpt"), "");
    {
        // A write fault while New is recorded shows one alert and logs a system line. New gets no
        // record and no row.
        ScopedStoreFault fault(ScopedStoreFault::Kind::Write);
        ScriptViewController manager(ScriptViewController::Setting::Window);
        ASSERT_EQ(platform.alerts->shown.size(), 1u);
        EXPECT_THAT(platform.log->system, testing::Not(IsEmpty()));
        EXPECT_FALSE(record("New.scpt"));
        // Old is listed when the folder gives it before New; New never is.
        EXPECT_FALSE(shownNames(manager).contains("New"));
    }
    {
        // An open fault leaves only the examples row and shows a second alert.
        ScopedStoreFault fault(ScopedStoreFault::Kind::Open);
        ScriptViewController manager(ScriptViewController::Setting::Window);
        EXPECT_EQ(platform.alerts->shown.size(), 2u);
        EXPECT_THAT(shownNames(manager), ElementsAre("[Example Scripts]"));
    }
}

TEST_F(ScriptListTest, TheFavouriteBoxWritesAtOnceAndFlipsBackWhenTheWriteFails)
{
    write(path("Backup.scpt"), "");
    ScriptViewController manager(ScriptViewController::Setting::Window);
    manager.show();
    // A click on the box writes favorited to the record at once, with no reload needed.
    clickItem(manager, manager.cellAt(0).itemFavorite);
    EXPECT_EQ(record("Backup.scpt")->favorited, 1);
    manager.loadTableContent();
    EXPECT_EQ(manager.cellAt(0).itemFavorite->checkState(), Qt::Checked);

    // The keyboard's way: Space on the box.
    manager.tableView()->setCurrentItem(manager.cellAt(0).itemFavorite);
    QTest::keyClick(manager.tableView(), Qt::Key_Space);
    EXPECT_EQ(record("Backup.scpt")->favorited, 0);

    // With writes failing, the click's change is undone, so the box still shows Unchecked. This
    // failure shows no alert.
    ScopedStoreFault fault(ScopedStoreFault::Kind::Write);
    clickItem(manager, manager.cellAt(0).itemFavorite);
    EXPECT_EQ(manager.cellAt(0).itemFavorite->checkState(), Qt::Unchecked);
    EXPECT_THAT(platform.alerts->shown, IsEmpty());
}

TEST_F(ScriptListTest, EditOpensTheScriptsFileAndAMissingRecordOpensNothing)
{
    write(path("Hello.scpt"), "log \"hi\"");
    ScriptViewController manager(ScriptViewController::Setting::Window);
    manager.show();
    // Clicking the name opens nothing. Only the Edit cell opens a document.
    clickItem(manager, manager.cellAt(0).itemName);
    EXPECT_THAT(documents.documents(), IsEmpty());
    clickItem(manager, manager.cellAt(0).itemEdit);
    ASSERT_EQ(documents.documents().size(), 1u);
    EXPECT_EQ(documents.documents().front()->filePath(), path("Hello.scpt"));
    EXPECT_EQ(
        documents.documents().front()->windowController()->viewController()->scriptContent()->toPlainText(),
        QStringLiteral("log \"hi\""));

    // Enter on Edit does what a click does, and elsewhere in the row nothing.
    write(path("Later.bash"), "true\n");
    // Later sorts after Hello, so after the reload it is row 1.
    manager.loadTableContent();
    manager.tableView()->setCurrentItem(manager.cellAt(1).itemName);
    QTest::keyClick(manager.tableView(), Qt::Key_Return);
    EXPECT_EQ(documents.documents().size(), 1u);
    manager.tableView()->setCurrentItem(manager.cellAt(1).itemEdit);
    QTest::keyClick(manager.tableView(), Qt::Key_Return);
    ASSERT_EQ(documents.documents().size(), 2u);
    EXPECT_EQ(documents.documents().back()->filePath(), path("Later.bash"));

    // Changing itemId to one no record has makes editDocument open nothing and log the id.
    TimerTableCellView missing = manager.cellAt(0);
    missing.itemId = QStringLiteral("NO-SUCH-ID");
    manager.editDocument(missing);
    EXPECT_EQ(documents.documents().size(), 2u);
    EXPECT_TRUE(platform.log->out.last().contains(QStringLiteral("NO-SUCH-ID")));
}

TEST_F(ScriptListTest, ThePopoverSelectsTheChosenRowsScriptOnly)
{
    write(path("A.scpt"), "");
    write(path("B.scpt"), "");
    ScriptPopover popover;
    RecordingDelegate delegate;
    popover.setDelegate(&delegate);
    popover.showRelativeTo(nullptr);
    ScriptViewController* manager = popover.viewController();
    QPushButton* select = manager->selectScriptButton();
    // Select starts disabled, and the click on it reaches no delegate.
    EXPECT_FALSE(select->isEnabled());
    QTest::mouseClick(select, Qt::LeftButton);
    EXPECT_THAT(delegate.selected, IsEmpty());

    // Selecting row 1 enables Select. Clicking it passes a Script action with that row's record id
    // to the delegate and closes the popover.
    manager->tableView()->selectRow(1);
    EXPECT_TRUE(select->isEnabled());
    QTest::mouseClick(select, Qt::LeftButton);
    ASSERT_EQ(delegate.selected.size(), 1u);
    EXPECT_EQ(delegate.selected[0], ActionsList::Script(manager->appleScriptTableContent()[1].id));
    EXPECT_FALSE(popover.isShown());
}

TEST_F(ScriptListTest, TheExampleRowOpensTheExamplesAndIsNeverSelected)
{
    ScriptPopover popover;
    RecordingDelegate delegate;
    popover.setDelegate(&delegate);
    ScriptViewController* manager = popover.viewController();
    popover.showRelativeTo(nullptr);
    // Row 0 is the examples row. A click opens the Examples folder under the app's resources
    // through the workspace.
    clickItem(*manager, manager->tableView()->item(0, 0));
    ASSERT_EQ(platform.workspace->opened.size(), 1u);
    EXPECT_TRUE(platform.workspace->opened[0].toLocalFile().endsWith(QStringLiteral("/Resources/Examples")));

    // Selecting the examples row and pressing Select gives the delegate nothing.
    manager->tableView()->selectRow(0);
    QTest::mouseClick(manager->selectScriptButton(), Qt::LeftButton);
    EXPECT_THAT(delegate.selected, IsEmpty());
}

TEST_F(ScriptListTest, TheWindowHasNoSelectButtonAndReloadsWhenActivated)
{
    ScriptWindow window;
    // In the window setting, the Select button is neither visible nor enabled.
    EXPECT_FALSE(window.viewController()->selectScriptButton()->isVisibleTo(&window));
    EXPECT_FALSE(window.viewController()->selectScriptButton()->isEnabled());
    write(path("Later.bash"), "");
    window.show();
    // Later.bash is written after the window is made, and activating the window reloads the list
    // so the new script shows.
    QApplication::setActiveWindow(&window);
    EXPECT_THAT(shownNames(*window.viewController()), ElementsAre("Later"));
}

TEST_F(ScriptListTest, OpenFolderShowsTheFolderInTheFileManager)
{
    QDir(folder()).removeRecursively();
    // The opened URL is built from XDG_DATA_HOME, and the click creates the folder again without
    // an alert.
    ScriptViewController manager(ScriptViewController::Setting::Window);
    QTest::mouseClick(manager.openScriptFolderButton(), Qt::LeftButton);
    EXPECT_THAT(platform.workspace->opened,
        ElementsAre(
            QUrl::fromLocalFile(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Quillet/Scripts"))));
    EXPECT_TRUE(QFileInfo(folder()).isDir());
    EXPECT_THAT(platform.alerts->shown, IsEmpty());
}

// On a desktop where no program takes a folder or page, the user is told where it is, not only the log.
TEST_F(ScriptListTest, WhatNoProgramCanOpenIsSaidInAnAlertWithItsPath)
{
    // Each case pairs a command with a way to choose it and the path the alert must name.
    struct Case
    {
        const char* command;
        std::function<void(ScriptViewController&)> choose;
        QString path;
    };
    // The Example Scripts case emits cellClicked for row 0, column 0 directly, which is the
    // examples row.
    const std::vector<Case> cases {
        { "Open Scripts Folder",
            [](ScriptViewController& manager) {
                QTest::mouseClick(manager.openScriptFolderButton(), Qt::LeftButton);
            },
            folder() },
        { "Example Scripts",
            [](ScriptViewController& manager) { Q_EMIT manager.tableView()->cellClicked(0, 0); },
            ScriptsFolder::examplesDirectory() },
        { "Quillet Help", [](ScriptViewController&) { GlobalActions::openGuide(); },
            GlobalActions::guideUrl().toLocalFile() },
    };
    // opens = false makes the workspace report that no program opened any URL.
    platform.workspace->opens = false;
    ScriptViewController manager(ScriptViewController::Setting::Window);
    ASSERT_THAT(shownNames(manager), ElementsAre("[Example Scripts]"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Both lists are cleared for each case, so every case is checked alone.
        platform.alerts->shown.clear();
        platform.workspace->opened.clear();
        c.choose(manager);
        // The open is still attempted with the path's URL. The single alert starts with No program
        // could open and carries the path in its informative text.
        EXPECT_THAT(platform.workspace->opened, ElementsAre(QUrl::fromLocalFile(c.path)));
        ASSERT_EQ(platform.alerts->shown.size(), 1u);
        EXPECT_TRUE(
            platform.alerts->shown[0].messageText.startsWith(QStringLiteral("No program could open")));
        EXPECT_TRUE(platform.alerts->shown[0].informativeText.contains(c.path));
    }
    EXPECT_TRUE(GlobalActions::guideUrl().toLocalFile().endsWith(QStringLiteral("/Resources/guide.html")));

    platform.alerts->shown.clear();
    // With opens set to true again, opening the guide shows no alert.
    platform.workspace->opens = true;
    GlobalActions::openGuide();
    EXPECT_THAT(platform.alerts->shown, IsEmpty());
}

TEST_F(ScriptListTest, AboutNamesTheVersionTheLicenceAndQt)
{
    GlobalActions::showAbout();
    ASSERT_EQ(platform.alerts->shown.size(), 1u);
    // About shows one alert: the version in the message, and the licence line and Qt's runtime
    // version in the informative text.
    const AlertContent& about = platform.alerts->shown[0];
    EXPECT_EQ(about.messageText, QStringLiteral("Quillet ") + Bundle::version());
    EXPECT_TRUE(about.informativeText.contains(QStringLiteral("no other rights are granted")));
    EXPECT_TRUE(about.informativeText.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
}

TEST_F(ScriptListTest, AFolderThatCannotBeMadeIsSaidInAnAlertThatNamesIt)
{
    QDir(folder()).removeRecursively();
    // A plain file at the folder's path makes creating the folder fail.
    write(folder(), "a file where the folder should be");
    ScriptWindow window;
    // The window still lists the examples row and shows one alert for the folder.
    EXPECT_THAT(shownNames(*window.viewController()), ElementsAre("[Example Scripts]"));
    ASSERT_EQ(platform.alerts->shown.size(), 1u);

    // Open Folder then opens nothing, shows a second alert naming the folder, and logs the reason
    // to the system log.
    QTest::mouseClick(window.viewController()->openScriptFolderButton(), Qt::LeftButton);
    EXPECT_THAT(platform.workspace->opened, IsEmpty());
    ASSERT_EQ(platform.alerts->shown.size(), 2u);
    EXPECT_EQ(platform.alerts->shown[1].messageText, QStringLiteral("The scripts folder cannot be created"));
    EXPECT_TRUE(platform.alerts->shown[1].informativeText.contains(folder()));
    EXPECT_TRUE(
        platform.log->system.last().startsWith(QStringLiteral("Script Folder creation failed, reason: ")));

    // The alert's own closing makes the window active again: that alone shows no new alert.
    window.show();
    QApplication::setActiveWindow(&window);
    // Activating the window after the alert shows no third alert.
    EXPECT_EQ(platform.alerts->shown.size(), 2u);
    // The file is removed so the folder's path is free again.
    QFile::remove(folder());
}

TEST_F(ScriptListTest, ADroppedFileIsOfferedForACopyIntoTheScriptsFolder)
{
    QTemporaryDir elsewhere;
    const QString first = elsewhere.filePath(QStringLiteral("Tidy.bash"));
    const QString second = elsewhere.filePath(QStringLiteral("Other.bash"));
    write(first, "rm -f ~/tmp/*.log\n");
    write(second, "true\n");
    ScriptViewController manager(ScriptViewController::Setting::Window);
    platform.savePanel->answers.push_back(path("Tidy.bash"));
    QMimeData data;
    // Three URLs are dropped, the second one twice, and the test expects just one save panel, for
    // the first file.
    data.setUrls({ QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(second) });
    EXPECT_TRUE(manager.dropView()->performDragOperation(&data));

    ASSERT_EQ(platform.savePanel->shown.size(), 1u);
    EXPECT_EQ(platform.savePanel->shown[0].title, QStringLiteral("Save Script"));
    EXPECT_EQ(platform.savePanel->shown[0].directory, folder());
    // The copy in the scripts folder has the source's bytes, the source stays in place, and the
    // list shows the new script.
    EXPECT_EQ(read(path("Tidy.bash")), QByteArray("rm -f ~/tmp/*.log\n"));
    EXPECT_EQ(read(first), QByteArray("rm -f ~/tmp/*.log\n"));
    EXPECT_THAT(shownNames(manager), ElementsAre("Tidy"));

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    // Plain text with no URLs is refused.
    EXPECT_FALSE(manager.dropView()->performDragOperation(&text));
    write(elsewhere.filePath(QStringLiteral("notes.txt")), "x");
    QMimeData unreadable;
    unreadable.setUrls({ QUrl::fromLocalFile(elsewhere.filePath(QStringLiteral("notes.txt"))) });
    // A URL to a file that is not a script is accepted as a drop but shows no panel.
    EXPECT_TRUE(manager.dropView()->performDragOperation(&unreadable));
    EXPECT_EQ(platform.savePanel->shown.size(), 1u);
}

TEST_F(ScriptListTest, TheTimerViewsScriptManagerItemOpensThePopoverThatSetsTheTimersScript)
{
    write(path("Backup.scpt"), "");
    SchedulerController registry;
    TimerWindows windows(registry);
    auto timer = windows.newTimer();
    SchedulerViewController* view = windows.windowOf(timer->id())->viewController();
    // The item is enabled for a new timer. Triggering it shows the popover and leaves the item
    // unchecked.
    ASSERT_TRUE(view->scriptManagerItem()->isEnabled());
    view->scriptManagerItem()->trigger();
    EXPECT_FALSE(view->scriptManagerItem()->isChecked());
    auto* popover = dynamic_cast<ScriptPopover*>(view->scriptManagerPopover());
    ASSERT_TRUE(popover);
    EXPECT_TRUE(popover->isShown());

    // Selecting row 0 and pressing Select sets the timer's action to that script's record and
    // closes the popover.
    popover->viewController()->tableView()->selectRow(0);
    QTest::mouseClick(popover->viewController()->selectScriptButton(), Qt::LeftButton);
    EXPECT_EQ(timer->actionType(), ActionsList::Script(record("Backup.scpt")->id));
    EXPECT_FALSE(popover->isShown());
}
