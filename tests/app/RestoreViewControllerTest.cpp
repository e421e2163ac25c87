/*
 * Tests the running-timers window, which shows a table of timers with their time left and offers
 * double click, New Timer and Stop Selected. Each test sets up timers in the fixture's registry
 * and then shows the window through the delegate. It then reads the table's cell widgets: a timer
 * row holds a RestoreTableCellView, while an empty list gives one QLabel row. Row order matches
 * view->schedulers(), and the tests use that to map a scheduler to its row. The fixture's virtual
 * time, moved by platform.advance, drives the countdown.
 */
#include "app/RestoreViewController.h"

#include "AppFixture.h"
#include "app/RestoreTableCellView.h"
#include "engine/Scheduler.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <algorithm>

namespace {

class RunningTimersWindow : public AppTest
{
protected:
    // Shows the window through the delegate's restore window controller and returns the view
    // controller whose table the tests inspect.
    RestoreViewController* show()
    {
        RestoreWindowController* window = delegate.restoreWindowController();
        window->showWindow();
        return window->viewController();
    }

    // The table's default row height, the unit the tests use to check how tall the table is drawn.
    static int rowHeight(const RestoreViewController* view)
    {
        return view->timerTable()->verticalHeader()->defaultSectionSize();
    }

    // Null when the row holds some other widget, such as the no-timers label, because qobject_cast
    // yields null for a different type.
    RestoreTableCellView* cell(const RestoreViewController* view, int row)
    {
        return qobject_cast<RestoreTableCellView*>(view->timerTable()->cellWidget(row, 0));
    }
};

TEST_F(RunningTimersWindow, WithoutTimersShowsOneDisabledRow)
{
    RestoreViewController* view = show();
    ASSERT_EQ(view->timerTable()->rowCount(), 1);
    auto* label = qobject_cast<QLabel*>(view->timerTable()->cellWidget(0, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("No running timers"));
    EXPECT_FALSE(view->timerTable()->isEnabled());
    // Less than two rows high: the empty table is sized for its single label row.
    EXPECT_LT(view->timerTable()->height(), 2 * rowHeight(view));
    view->tableViewDoubleClicked(0); // nothing to show
}

TEST_F(RunningTimersWindow, ListsEveryTimerWithItsTimeLeftInATableFiveRowsHigh)
{
    // Six countdowns of 3723 s to 3728 s, plus one scheduler that is never started, give seven
    // rows; the idle one reads New Timer and has no time left.
    for (int i = 0; i < 6; ++i)
        startTimer(registry, countdownSpec(TimerMode::Relative, 3723 + i));
    auto idle = registry.createScheduler(TimerMode::Relative);

    RestoreViewController* view = show();
    ASSERT_EQ(view->timerTable()->rowCount(), 7);
    // There are seven rows, but only five are visible: the height is at least five rows and less
    // than six.
    EXPECT_GE(view->timerTable()->height(), 5 * rowHeight(view));
    EXPECT_LT(view->timerTable()->height(), 6 * rowHeight(view));
    int newTimers = 0;
    for (int row = 0; row < 7; ++row) {
        RestoreTableCellView* timer = cell(view, row);
        ASSERT_NE(timer, nullptr);
        if (timer->timerLabel()->text() == QStringLiteral("New Timer")) {
            ++newTimers;
            EXPECT_TRUE(timer->remainingLabel()->text().isEmpty());
        } else {
            EXPECT_EQ(timer->timerLabel()->text(), QStringLiteral("Sleep"));
        }
    }
    EXPECT_EQ(newTimers, 1);

    // Twice a second, the time left counts down.
    const int sleeping = cell(view, 0)->timerLabel()->text() == QStringLiteral("Sleep") ? 0 : 1;
    const QString before = cell(view, sleeping)->remainingLabel()->text();
    platform.advance(1);
    EXPECT_NE(cell(view, sleeping)->remainingLabel()->text(), before);

    // A double click shows that timer's window.
    int idleRow = -1;
    for (int row = 0; row < 7; ++row) {
        // Finds the idle scheduler's row from its position in schedulers(), which follows the
        // table order.
        if (view->schedulers()[size_t(row)] == idle)
            idleRow = row;
    }
    view->tableViewDoubleClicked(idleRow);
    EXPECT_TRUE(windowShown(idle));

    // Hidden, it lets its timers go.
    delegate.restoreWindowController()->window()->hide();
    // Both the scheduler list and the table end up empty; not even the no-timers label row
    // remains.
    EXPECT_TRUE(view->schedulers().empty());
    EXPECT_EQ(view->timerTable()->rowCount(), 0);
}

// Shown, the list follows the registry: a timer started or closed meanwhile comes or goes.
TEST_F(RunningTimersWindow, FollowsTheTimersWhileItShows)
{
    // The window is shown before any timer exists, so the row has to come from the registry's
    // update and not from the first fill.
    RestoreViewController* view = show();
    auto timer = startTimer(registry, countdownSpec(TimerMode::Relative, 600));
    ASSERT_EQ(view->timerTable()->rowCount(), 1);
    ASSERT_NE(cell(view, 0), nullptr);
    EXPECT_EQ(cell(view, 0)->timerLabel()->text(), QStringLiteral("Sleep"));
    // 600 s is shown as hours, minutes and seconds.
    EXPECT_EQ(cell(view, 0)->remainingLabel()->text(), QStringLiteral("00:10:00"));
    // Once the timer is stopped by the user, row 0 falls back to the label, and cell() returns
    // null for it.
    timer->stopWithUser(true);
    EXPECT_EQ(cell(view, 0), nullptr); // "No running timers"
}

TEST_F(RunningTimersWindow, ATimerWaitingForAProgramSaysWhichOne)
{
    // A fake process with PID 4242 named rsync; the timer waits for it to end instead of counting
    // down, so the time column names the program.
    const ProcessIdentity rsync = platform.processes->start(4242, QStringLiteral("rsync"));
    startTimer(registry, programSpec(rsync, QStringLiteral("rsync")), ActionsList::ShutDown());
    RestoreViewController* view = show();
    ASSERT_NE(cell(view, 0), nullptr);
    EXPECT_EQ(cell(view, 0)->timerLabel()->text(), QStringLiteral("Shutdown"));
    EXPECT_EQ(cell(view, 0)->remainingLabel()->text(), QStringLiteral("when rsync ends"));
}

TEST_F(RunningTimersWindow, NewTimerOpensAnEmptyTimerWindow)
{
    RestoreViewController* view = show();
    // In an empty registry, newTimer makes exactly one scheduler and shows its window.
    view->newTimer();
    ASSERT_EQ(registry.schedulers().size(), 1u);
    EXPECT_TRUE(windowShown(registry.schedulers().begin()->second));
}

// Stop stops the selected running timers as their windows' Stop does; it is off while no running timer
// is selected.
TEST_F(RunningTimersWindow, StopStopsTheSelectedRunningTimers)
{
    // Three running timers and one idle scheduler; Stop starts disabled because nothing is
    // selected.
    const auto first = startTimer(registry, countdownSpec(TimerMode::Relative, 600));
    const auto second = startTimer(registry, countdownSpec(TimerMode::Relative, 700));
    const auto third = startTimer(registry, countdownSpec(TimerMode::Relative, 800));
    const auto idle = registry.createScheduler(TimerMode::Relative);
    RestoreViewController* view = show();
    EXPECT_FALSE(view->stopButton()->isEnabled());
    EXPECT_EQ(view->stopButton()->accessibleName(), QStringLiteral("Stop Selected"));

    // Replaces the selection with whole rows for the given schedulers, finding each row through
    // its index in schedulers().
    auto select = [&](std::initializer_list<std::shared_ptr<Scheduler>> timers) {
        view->timerTable()->clearSelection();
        for (const auto& timer : timers) {
            const auto row = std::find(view->schedulers().begin(), view->schedulers().end(), timer);
            view->timerTable()->selectionModel()->select(
                view->timerTable()->model()->index(int(row - view->schedulers().begin()), 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    };
    // Selecting only the idle scheduler leaves Stop off, because a timer that is not running does
    // not count.
    select({ idle });
    EXPECT_FALSE(view->stopButton()->isEnabled());
    select({ first, third, idle });
    ASSERT_TRUE(view->stopButton()->isEnabled());
    // The click stops first and third, marked as stopped by the user, and drops them from the
    // list. Second and idle remain, and since no selected running timer is left, Stop turns off
    // again.
    view->stopButton()->click();
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(first->stoppedByUser());
    EXPECT_FALSE(third->isRunning());
    EXPECT_TRUE(second->isRunning());
    EXPECT_THAT(view->schedulers(), testing::UnorderedElementsAre(second, idle));
    EXPECT_FALSE(view->stopButton()->isEnabled());
}

} // namespace
