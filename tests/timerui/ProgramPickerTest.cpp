/*
 * Tests the picker that lets a timer wait for a running program to end, on top of the shared
 * timer-window fixture. The fixture seeds the fake process watcher, and its helpers read the
 * picker's list as whole "name pid time" rows, click a row by its exact name, and open a window
 * already switched to the program mode. The tests follow a program through being listed, searched,
 * chosen and waited for, and check that the list keeps up with processes starting and ending only
 * while the window shows.
 */
#include "timerui/ProgramPicker.h"

#include "TimerWindowFixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ProgramPickerTest : public TimerWindowTest
{
protected:
    ProgramPickerTest()
    {
        // The processes exist before any test calls open(), so the first list read already holds
        // them.
        processes.start(4242, QStringLiteral("rsync"), 1000, QStringLiteral("rsync -a /home /backup"));
        processes.start(17, QStringLiteral("bash"), 500, QStringLiteral("/bin/bash --login"));
        // The trailing true marks init; the search cases expect it never to be listed, not even by
        // an exact search.
        processes.start(1, QStringLiteral("init"), 1, QStringLiteral("/sbin/init"), true);
    }

    static QTreeWidget* list(const Window& window) { return window.view->programPicker()->list(); }

    static QStringList rows(const Window& window)
    {
        QStringList shown;
        for (int i = 0; i < list(window)->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list(window)->topLevelItem(i);
            // Joins columns 0 to 2 with spaces, e.g. "rsync 4242 00:00:00", so a test compares
            // each row in one string.
            shown << item->text(0) + QLatin1Char(' ') + item->text(1) + QLatin1Char(' ') + item->text(2);
        }
        return shown;
    }

    static void choose(const Window& window, const QString& name)
    {
        QTreeWidget* programs = list(window);
        // findItems matches column 0 only. A failing ASSERT in a void helper returns only from the
        // helper, so the calling test goes on.
        const QList<QTreeWidgetItem*> found = programs->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Clicks at the row's centre in viewport coordinates, as a user's click would land.
        QTest::mouseClick(
            programs->viewport(), Qt::LeftButton, {}, programs->visualItemRect(found.first()).center());
    }

    Window openProgramEnd()
    {
        const Window window = open();
        window.controller->modeItem(TimerMode::ProgramEnd)->trigger();
        return window;
    }

    // platform is a base-class member, so it is built before this reference is bound.
    FakeProcessWatcher& processes = *platform.processes;
};

// The mode menu's new item puts the user's programs in the picker's place, in a wider window; the
// timer then waits for the program chosen, and its window follows it to the end.
TEST_F(ProgramPickerTest, ChosenProgramIsWaitedForAndTheLabelSaysSo)
{
    const Window window = open();
    const QSize clockSize = window.controller->window()->size();
    QAction* item = window.controller->modeItem(TimerMode::ProgramEnd);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("When a Program Ends"));
    item->trigger();

    EXPECT_TRUE(window.view->programPicker()->isVisible());
    EXPECT_FALSE(window.view->timePicker()->isVisible());
    EXPECT_GT(window.controller->window()->width(), clockSize.width());
    EXPECT_GT(window.controller->window()->height(), clockSize.height());
    // Rows come out as bash before rsync even though rsync was started first.
    EXPECT_THAT(rows(window), ElementsAre("bash 17 00:00:00", "rsync 4242 00:00:00"));
    EXPECT_EQ(list(window)->topLevelItem(1)->toolTip(0), QStringLiteral("rsync -a /home /backup"));
    EXPECT_EQ(modeLabel(window), QStringLiteral("Choose the program to wait for"));

    chooseAction(window, 2);
    // With an action chosen but no program, Start stays off.
    EXPECT_FALSE(window.view->startButton()->isEnabled());
    choose(window, QStringLiteral("rsync"));
    EXPECT_EQ(modeLabel(window), QStringLiteral("When rsync (4242) ends"));
    ASSERT_TRUE(window.view->startButton()->isEnabled());

    click(window.view->startButton());
    ASSERT_TRUE(window.timer->isRunning());
    EXPECT_EQ(window.timer->timerSpec().program->identity.pid, 4242);
    EXPECT_FALSE(list(window)->isEnabled());
    // While running, the list is disabled and narrowed to the chosen program.
    EXPECT_THAT(rows(window), ElementsAre("rsync 4242 00:00:00"));
    EXPECT_EQ(modeLabel(window), QStringLiteral("When rsync (4242) ends"));

    processes.end(4242);
    platform.advance(1);
    // One second after the program ends the label counts down from 29 seconds, and 29 more seconds
    // perform the chosen Sleep.
    EXPECT_EQ(modeLabel(window), QStringLiteral("In 00:00:29"));
    platform.advance(29);
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep));
    EXPECT_FALSE(window.timer->isRunning());
    EXPECT_TRUE(list(window)->isEnabled());

    window.controller->modeItem(TimerMode::Relative)->trigger();
    EXPECT_TRUE(window.view->timePicker()->isVisible());
    EXPECT_FALSE(window.view->programPicker()->isVisible());
    // Leaving the mode restores the clock window's exact size.
    EXPECT_EQ(window.controller->window()->size(), clockSize);
}

TEST_F(ProgramPickerTest, SearchNarrowsByNamePidOrCommandLine)
{
    const Window window = openProgramEnd();
    const struct
    {
        const char* search;
        QStringList names;
    } cases[] = {
        { "RSY", { "rsync 4242 00:00:00" } },
        { "42", { "rsync 4242 00:00:00" } },
        { "--login", { "bash 17 00:00:00" } },
        { "init", {} }, // another user's
        { "", { "bash 17 00:00:00", "rsync 4242 00:00:00" } },
    };
    for (const auto& c : cases) {
        // Each case replaces the whole search text. "RSY" matches regardless of case, "42" matches
        // within pid 4242, and the empty text brings back every row.
        window.view->programPicker()->searchField()->setText(QString::fromLatin1(c.search));
        EXPECT_EQ(rows(window), c.names) << c.search;
    }
}

// The list is read again every two seconds while it shows, and not at all while hidden. A chosen program
// that ends is no choice any more, and the label says why.
TEST_F(ProgramPickerTest, ListFollowsTheProgramsWhileShown)
{
    const Window window = openProgramEnd();
    chooseAction(window, 2);
    choose(window, QStringLiteral("rsync"));
    processes.start(900, QStringLiteral("make"));
    processes.end(4242);
    // One refresh interval is enough for make to appear and rsync to drop out.
    platform.advance(ProgramPicker::refreshInterval);
    EXPECT_THAT(rows(window), ElementsAre("bash 17 00:00:00", "make 900 00:00:00"));
    EXPECT_EQ(modeLabel(window), QStringLiteral("rsync (4242) has ended"));
    EXPECT_FALSE(window.view->startButton()->isEnabled());

    // While hidden the list is not read, so after 60 seconds cc is still missing.
    window.controller->window()->hide();
    processes.start(901, QStringLiteral("cc"));
    platform.advance(60);
    EXPECT_EQ(rows(window).size(), 2);
}

} // namespace
