#include "TimerWindowFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

using TimerWindowControllerTest = TimerWindowTest;

TEST_F(TimerWindowControllerTest, ChoosingDailyInTheModeMenuSwitchesTheTimerAndItsView)
{
    const Window window = open();
    QMenu* menu = window.controller->modeMenu();
    QAction* daily = window.controller->modeItem(TimerMode::Daily);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->data().toString(), QStringLiteral("Daily"));

    daily->trigger();
    EXPECT_EQ(window.timer->mode(), TimerMode::Daily);
    EXPECT_EQ(window.controller->modeButton()->icon().cacheKey(), daily->icon().cacheKey());
    for (QAction* item : menu->actions())
        EXPECT_EQ(item->isChecked(), item == daily) << item->text().toStdString();
    EXPECT_TRUE(window.view->modeLabel()->isEnabled());
    // The picker back at 00:00:00, read as a clock time: tomorrow at midnight.
    EXPECT_EQ(window.view->modeLabel()->text(), QStringLiteral("In 12:00:00"));
}

// The item of a mode given at creation is marked when the menu opens; one marked earlier stays marked
// until a choice is made in the menu.
TEST_F(TimerWindowControllerTest, OpeningTheMenuMarksTheTimersMode)
{
    const Window window = open(TimerMode::Repeat);
    EXPECT_EQ(window.controller->modeButton()->icon().cacheKey(),
        window.controller->modeItem(TimerMode::Repeat)->icon().cacheKey());
    window.controller->menuWillOpen();
    EXPECT_TRUE(window.controller->modeItem(TimerMode::Repeat)->isChecked());

    window.timer->setMode(TimerMode::Absolute);
    window.controller->menuWillOpen();
    EXPECT_TRUE(window.controller->modeItem(TimerMode::Absolute)->isChecked());
    EXPECT_TRUE(window.controller->modeItem(TimerMode::Repeat)->isChecked());
}

TEST_F(TimerWindowControllerTest, NewWindowsCascade)
{
    const Window first = open();
    const Window second = open();
    EXPECT_NE(first.controller->window()->pos(), second.controller->window()->pos());
    EXPECT_GT(second.controller->window()->pos().x(), first.controller->window()->pos().x());
}

TEST_F(TimerWindowControllerTest, ClosingTheWindowOfAStoppedTimerForgetsIt)
{
    Window idle = open();
    const Window running = open();
    type(running.view->timePicker(), QTime(0, 10, 0));
    chooseAction(running, 2);
    click(running.view->startButton());

    std::weak_ptr<Scheduler> forgotten = idle.timer;
    idle.controller->window()->close();
    running.controller->window()->close();
    EXPECT_EQ(registry.schedulers().count(idle.timer->id()), 0u);
    EXPECT_EQ(registry.schedulers().count(running.timer->id()), 1u);
    // Closed windows go; nothing holds the stopped timer any more, and the running one runs on.
    EXPECT_EQ(windowOf(idle.timer), nullptr);
    EXPECT_EQ(windowOf(running.timer), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    idle.timer.reset();
    EXPECT_TRUE(forgotten.expired());

    // The running timer goes on without its window and still runs.
    platform.advance(600);
    EXPECT_EQ(platform.powerActions->performed.size(), 1u);
}

// The label changes every second while a window shows: laying out the whole window for each new text
// was most of what an idle window cost.
TEST_F(TimerWindowControllerTest, TheModeLabelRefreshRepaintsTheLabelWithoutLayingOutTheWindow)
{
    const Window window = open();
    QMainWindow* shown = window.controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    QCoreApplication::processEvents();
    QPushButton* label = window.view->modeLabel();
    const QRect geometry = label->geometry();

    struct LayoutRequests : QObject
    {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } requests;
    window.view->installEventFilter(&requests);
    shown->installEventFilter(&requests);

    const QString before = label->text();
    platform.advance(3.0);
    QCoreApplication::processEvents();
    EXPECT_NE(label->text(), before);
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(label->geometry(), geometry);

    // The widest figures still fit: a week ahead in Daily mode, and a countdown's clock time.
    for (const QString& text : { QStringLiteral("In 167:59:59"), QStringLiteral("At 23:59:59") }) {
        label->setText(text);
        EXPECT_LE(label->sizeHint().width(), label->width()) << text.toStdString();
    }
}

TEST_F(TimerWindowControllerTest, MainMenuMakesNewTimersOfEachMode)
{
    const Window window = open();
    QMenu* timers = window.controller->window()->menuBar()->actions().first()->menu();
    ASSERT_NE(timers, nullptr);
    const QList<QAction*> items = timers->actions();
    items[1]->trigger(); // New Repeating Timer
    items[3]->trigger(); // New Daily Timer
    std::vector<TimerMode> modes;
    for (const auto& [id, timer] : registry.schedulers())
        modes.push_back(timer->mode());
    EXPECT_EQ(std::count(modes.begin(), modes.end(), TimerMode::Repeat), 1);
    EXPECT_EQ(std::count(modes.begin(), modes.end(), TimerMode::Daily), 1);
    EXPECT_EQ(registry.schedulers().size(), 3u);
}

// The introduction switches the new-timer commands off in every window, those open and those opened
// while it shows, and back on.
TEST_F(TimerWindowControllerTest, NewTimerCommandsFollowTheSwitchInEveryWindow)
{
    auto newTimerItems = [](const Window& window) {
        return window.controller->window()->menuBar()->actions().first()->menu()->actions().mid(0, 4);
    };
    const Window before = open();
    windows.setNewTimerCommandsEnabled(false);
    const Window during = open();
    for (const Window* window : { &before, &during }) {
        for (QAction* item : newTimerItems(*window))
            EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    }
    newTimerItems(during).first()->trigger();
    EXPECT_EQ(registry.schedulers().size(), 2u);

    windows.setNewTimerCommandsEnabled(true);
    for (const Window* window : { &before, &during }) {
        for (QAction* item : newTimerItems(*window))
            EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
}

TEST_F(TimerWindowControllerTest, QuitAsksTheHandlerWhenOneIsSet)
{
    int asked = 0;
    windows.setHandlers({ .quit = [&asked] { ++asked; } });
    const Window window = open();
    QMenu* timers = window.controller->window()->menuBar()->actions().first()->menu();
    QAction* quit = timers->actions().last();
    EXPECT_EQ(quit->shortcut(), QKeySequence(QKeySequence::Quit));
    quit->trigger();
    EXPECT_EQ(asked, 1);
}

TEST_F(TimerWindowControllerTest, TheHelpMenuOpensTheGuideAndTheAboutBox)
{
    QStringList asked;
    windows.setHandlers({ .help = [&asked] { asked << QStringLiteral("help"); },
        .about = [&asked] { asked << QStringLiteral("about"); } });
    const Window window = open();
    const QList<QAction*> menus = window.controller->window()->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus.last()->text(), QStringLiteral("&Help"));
    const QList<QAction*> items = menus.last()->menu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Quillet Help"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("About Quillet"));
    items[0]->trigger();
    items[1]->trigger();
    EXPECT_EQ(asked, QStringList({ QStringLiteral("help"), QStringLiteral("about") }));
}

} // namespace

// A click on the warning's body (its default action) moved the run ten minutes; it shows the timer's
// window instead, also for a timer started without one. Only the button postpones.
TEST_F(TimerWindowControllerTest, TheWarningsBodyShowsTheTimersWindowAndOnlyItsButtonPostpones)
{
    const auto timer = startTimer(registry, countdownSpec(TimerMode::Relative, 60));
    const QDateTime executeAt = *timer->executeAt();
    ASSERT_EQ(windowOf(timer), nullptr);
    platform.advance(30);
    ASSERT_EQ(platform.notifications->shown.size(), 1u);
    const auto id = platform.notifications->shown.begin()->first;

    platform.notifications->activate(id, NotificationActivation::ContentClicked);
    EXPECT_EQ(timer->executeAt(), executeAt);
    EXPECT_TRUE(windowShown(timer));

    platform.notifications->activate(id, NotificationActivation::ActionButtonClicked);
    EXPECT_EQ(timer->executeAt(), executeAt.addSecs(600));
}
