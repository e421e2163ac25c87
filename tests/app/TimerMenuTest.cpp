#include "app/TimerMenu.h"

#include "../timerui/TimerWindowFixture.h"
#include "StoreFault.h"
#include "app/StatusBarMenu.h"
#include "persistence/PrefabModels.h"
#include "platform/MenuOperations.h"
#include "timerui/SchedulerWindowController.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The status menu with its fixed items, over a real registry and real timer windows.
class TimerMenuTest : public TimerWindowTest
{
protected:
    QMenu* menu() const { return status.statusMenu(); }
    void open() { status.timerMenu()->menuWillOpen(); }

    QStringList titles() const { return titlesOf(menu()); }
    static QStringList titlesOf(const QMenu* menu)
    {
        QStringList titles;
        for (const QAction* item : menu->actions())
            titles << item->text();
        return titles;
    }
    QMenu* prefabs() const
    {
        QMenu* newTimer = menu()->actions().first()->menu();
        return newTimer->actions().last()->menu();
    }
    // The items after "Timers", as the user sees them.
    QList<QAction*> timerItems() const
    {
        QList<QAction*> items;
        for (QAction* item : menu()->actions()) {
            if (MenuOperations::tag(item) == MenuOperations::generatedItemTag)
                items << item;
        }
        return items;
    }

    std::shared_ptr<Scheduler> running(ActionsList action, double seconds)
    {
        return startTimer(registry, countdownSpec(TimerMode::Relative, seconds), action);
    }

    StatusBarMenu status { windows, [] { return false; } };
};

TEST_F(TimerMenuTest, WithoutTimersAndPresetsOnlyTheFixedItemsShow)
{
    const QStringList fixed = titles();
    EXPECT_EQ(fixed,
        (QStringList { "New Timer", "", "Timers", "", "Running Timers…", "Script Manager…", "Preferences…",
            "Quit Quillet" }));
    open();
    EXPECT_EQ(titles(), fixed);
    EXPECT_EQ(prefabs()->title(), QStringLiteral("Presets"));
}

// The submenu is never empty, so that a status area that once showed it empty still opens it later; a
// preset shows by the name the user gave it.
TEST_F(TimerMenuTest, ThePresetsSubmenuSaysWhenItIsEmptyAndShowsThePresetsAddedLater)
{
    const auto openAndClose = [this] {
        menu()->popup(QPoint(0, 0));
        menu()->hide();
    };
    openAndClose();
    ASSERT_EQ(titlesOf(prefabs()), QStringList { "No presets" });
    EXPECT_FALSE(prefabs()->actions().first()->isEnabled());

    auto store = PrefabModels::make();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->add(ActionsList::Sleep(), 1800, QStringLiteral("Nap")));
    openAndClose();
    ASSERT_EQ(titlesOf(prefabs()), QStringList { "Nap (00:30:00)" });
    EXPECT_TRUE(prefabs()->actions().first()->isEnabled());

    ASSERT_TRUE(store->remove(store->getAll().first()->id));
    openAndClose();
    EXPECT_EQ(titlesOf(prefabs()), QStringList { "No presets" });
}

TEST_F(TimerMenuTest, ANeverStartedTimerShowsAsNewTimerAndItsItemShowsItsWindow)
{
    auto timer = registry.createScheduler();
    ASSERT_FALSE(windowShown(timer));
    open();
    const QStringList shown = titles();
    ASSERT_EQ(shown.indexOf("Timers") + 1, shown.indexOf("New Timer", 1));
    ASSERT_EQ(timerItems().size(), 1);
    EXPECT_EQ(timerItems().first()->text(), QStringLiteral("New Timer"));

    const QStringList commands = titlesOf(timerItems().first()->menu());
    ASSERT_EQ(commands, (QStringList { "Show", "Stop" }));
    EXPECT_FALSE(timerItems().first()->menu()->actions().at(1)->isEnabled());
    timerItems().first()->menu()->actions().first()->trigger();
    EXPECT_TRUE(windowShown(timer));
}

// Stop from the menu is the window's Stop: by the user, asking nothing, the other timers running on.
TEST_F(TimerMenuTest, StopInATimersItemStopsThatTimerAsByTheUser)
{
    auto sleep = running(ActionsList::Sleep(), 600);
    auto shutdown = running(ActionsList::ShutDown(), 900);
    open();
    QAction* sleepItem = nullptr;
    for (QAction* item : timerItems()) {
        if (item->text().startsWith(QStringLiteral("Sleep (")))
            sleepItem = item;
    }
    ASSERT_NE(sleepItem, nullptr);
    QAction* stop = sleepItem->menu()->actions().at(1);
    ASSERT_TRUE(stop->isEnabled());
    stop->trigger();
    EXPECT_FALSE(sleep->isRunning());
    EXPECT_TRUE(sleep->stoppedByUser());
    EXPECT_TRUE(shutdown->isRunning());
    ASSERT_EQ(timerItems().size(), 1);
    EXPECT_TRUE(timerItems().first()->text().startsWith(QStringLiteral("Shutdown (")));
    platform.advance(900);
    EXPECT_EQ(platform.powerActions->performed, std::vector { PowerAction::ShutDown });
}

// The item counts down from the execution date read at opening, every half second while the menu is
// open, and stands still once it has closed.
TEST_F(TimerMenuTest, ARunningTimerCountsDownTwiceASecondWhileTheMenuIsOpen)
{
    running(ActionsList::Sleep(), 3722.6);
    menu()->popup(QPoint(0, 0));
    ASSERT_EQ(timerItems().size(), 1);
    QAction* item = timerItems().first();
    EXPECT_EQ(item->text(), QStringLiteral("Sleep (01:02:03)"));
    platform.advance(0.5);
    EXPECT_EQ(item->text(), QStringLiteral("Sleep (01:02:02)"));
    platform.advance(1.0);
    EXPECT_EQ(item->text(), QStringLiteral("Sleep (01:02:01)"));

    menu()->hide();
    platform.advance(10);
    EXPECT_EQ(item->text(), QStringLiteral("Sleep (01:02:01)"));
}

// While open, the menu shows the timers as they are: a Repeat's next run, a timer started meanwhile.
TEST_F(TimerMenuTest, AnOpenMenuFollowsTheTimersAsTheyAreNow)
{
    startTimer(registry, countdownSpec(TimerMode::Repeat, 10), ActionsList::Sleep());
    menu()->popup(QPoint(0, 0));
    platform.advance(12);
    ASSERT_EQ(timerItems().size(), 1);
    EXPECT_EQ(timerItems().first()->text(), QStringLiteral("Sleep (00:00:08)"));
    running(ActionsList::ShutDown(), 600);
    EXPECT_EQ(timerItems().size(), 2);
    menu()->hide();
}

// A timer that waits for a program says so, and counts down once the program has ended.
TEST_F(TimerMenuTest, ATimerWaitingForAProgramNamesIt)
{
    const ProcessIdentity rsync = platform.processes->start(4242, QStringLiteral("rsync"));
    startTimer(registry, programSpec(rsync, QStringLiteral("rsync")), ActionsList::ShutDown());
    menu()->popup(QPoint(0, 0));
    ASSERT_EQ(timerItems().size(), 1);
    EXPECT_EQ(timerItems().first()->text(), QStringLiteral("Shutdown (when rsync ends)"));
    platform.processes->end(4242);
    platform.advance(1.0);
    EXPECT_EQ(timerItems().first()->text(), QStringLiteral("Shutdown (00:00:29)"));
    menu()->hide();
}

TEST_F(TimerMenuTest, OpeningAgainGivesOneItemPerTimerAndPresetNewestFirst)
{
    auto first = running(ActionsList::ShutDown(), 600);
    auto second = running(ActionsList::Restart(), 60);
    auto store = PrefabModels::make();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->add(ActionsList::Sleep(), 300));
    ASSERT_TRUE(store->add(ActionsList::LogOut(), 5400));

    open();
    menu()->hide();
    open();
    QStringList expected;
    for (const auto& [id, timer] : registry.schedulers())
        expected.prepend(
            timer == first ? QStringLiteral("Shutdown (00:10:00)") : QStringLiteral("Restart (00:01:00)"));
    QStringList shown;
    for (const QAction* item : timerItems())
        shown << item->text();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(titlesOf(prefabs()), (QStringList { "Sleep (00:05:00)", "Log Out (01:30:00)" }));
}

TEST_F(TimerMenuTest, APresetStartsItsTimerWithoutAWindow)
{
    auto store = PrefabModels::make();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->add(ActionsList::Sleep(), 300));
    open();
    ASSERT_EQ(prefabs()->actions().size(), 1);
    prefabs()->actions().first()->trigger();

    ASSERT_EQ(registry.runningSchedulers().size(), 1u);
    const auto& timer = registry.runningSchedulers().begin()->second;
    EXPECT_EQ(timer->actionType(), ActionsList::Sleep());
    EXPECT_EQ(timer->executeAt(), platform.now().addSecs(300));
    EXPECT_EQ(windowOf(timer), nullptr); // none is made for it
}

// Without a status area, a timer window's menu bar is where the presets and the other timers are: the
// same items as the status menu, following the same timers, in every window.
TEST_F(TimerMenuTest, EveryTimerWindowHasTheTimerMenuOfTheStatusItem)
{
    windows.setHandlers({ .timerMenu = [this](QMenu* menu) { status.fillTimerMenu(menu); } });
    auto store = PrefabModels::make();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->add(ActionsList::Sleep(), 300));
    running(ActionsList::ShutDown(), 3722.6);
    const Window first = TimerWindowTest::open();
    const Window second = TimerWindowTest::open();

    for (const Window* window : { &first, &second }) {
        const QList<QAction*> menus = window->controller->window()->menuBar()->actions();
        ASSERT_EQ(menus.size(), 3);
        QMenu* timers = menus[1]->menu();
        EXPECT_EQ(timers->title(), QStringLiteral("Ti&mers"));
        timers->popup(QPoint(0, 0));
        QStringList shown;
        for (const QAction* item : timers->actions()) {
            if (MenuOperations::tag(item) == MenuOperations::generatedItemTag)
                shown << item->text();
        }
        // The two new timers of the windows show as New Timer, the running one counts down.
        EXPECT_EQ(shown.count(QStringLiteral("New Timer")), 2);
        EXPECT_TRUE(shown.contains(QStringLiteral("Shutdown (01:02:03)"))) << shown.join(u',').toStdString();
        QMenu* presets = timers->actions().first()->menu()->actions().last()->menu();
        EXPECT_EQ(titlesOf(presets), QStringList { "Sleep (00:05:00)" });
        timers->hide();
    }

    QMenu* timers = first.controller->window()->menuBar()->actions()[1]->menu();
    timers->popup(QPoint(0, 0));
    timers->actions().first()->menu()->actions().last()->menu()->actions().first()->trigger();
    timers->hide();
    EXPECT_EQ(registry.runningSchedulers().size(), 2u);
}

TEST_F(TimerMenuTest, AStoreThatCannotBeOpenedLeavesThePresetsAsTheyWere)
{
    auto store = PrefabModels::make();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->add(ActionsList::Sleep(), 300));
    open();
    {
        ScopedStoreFault fault(ScopedStoreFault::Kind::Open);
        running(ActionsList::Restart(), 60);
        open();
    }
    EXPECT_EQ(titlesOf(prefabs()), QStringList { "Sleep (00:05:00)" });
    ASSERT_EQ(timerItems().size(), 1);
    EXPECT_EQ(timerItems().first()->text(), QStringLiteral("Restart (00:01:00)"));
    EXPECT_TRUE(platform.log->system.isEmpty());
}

} // namespace
