/*
 * Checks how the preferences window is laid out and reached: its toolbar of pane labels, and the
 * status menu and a timer window's menu both opening one shared window, wired together as the
 * program wires them.
 */
#include "../timerui/TimerWindowFixture.h"
#include "app/AppDelegate.h"
#include "app/StatusBarMenu.h"
#include "preferences/PreferencesPrefabsViewController.h"
#include "preferences/PreferencesTabViewController.h"
#include "preferences/PreferencesWindowController.h"

#include <QAction>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QToolBar>

namespace {

using PreferencesWindowTest = TimerWindowTest;

// Exact match on the item's text; nullptr when none matches, which callers assert against.
QAction* itemTitled(const QList<QAction*>& items, const QString& title)
{
    for (QAction* item : items) {
        if (item->text() == title)
            return item;
    }
    return nullptr;
}

TEST_F(PreferencesWindowTest, ThePaneButtonsAreLabelsCentredBetweenFlexibleSpaces)
{
    PreferencesWindowController controller({});
    QToolBar* toolbar = controller.toolbar();
    const QList<QAction*> items = toolbar->actions();
    // Five items: flexible spaces at 0 and 4 around three text-only pane buttons at 1 to 3.
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextOnly);
    for (int index : { 0, 4 }) {
        QWidget* space = toolbar->widgetForAction(items[index]);
        ASSERT_NE(space, nullptr);
        EXPECT_EQ(space->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
    EXPECT_EQ(items[1]->text(), QStringLiteral("General"));
    EXPECT_EQ(items[3]->text(), QStringLiteral("Updates"));

    // The middle button, index 2, brings the presets pane forward.
    items[2]->trigger();
    EXPECT_EQ(controller.tabViewController()->currentWidget(),
        static_cast<QWidget*>(controller.tabViewController()->presets()));
}

// One window, from the status menu and from a timer window's menu, as the program wires them.
TEST_F(PreferencesWindowTest, BothMenusOpenTheOneWindowAndItsStatusBoxReachesTheStatusItem)
{
    StatusBarMenu status(windows, [] { return true; });
    AppDelegate delegate(registry, status, windows);
    // Both routes end in showPreferences: the status menu through its signal, timer windows
    // through the second of the handlers given to windows.
    QObject::connect(
        &status, &StatusBarMenu::preferencesRequested, &delegate, [&] { delegate.showPreferences(); });
    windows.setHandlers({ {}, [&] { delegate.showPreferences(); }, {} });

    QAction* fromStatus = itemTitled(status.statusMenu()->actions(), QStringLiteral("Preferences…"));
    ASSERT_NE(fromStatus, nullptr);
    EXPECT_TRUE(fromStatus->isEnabled());
    fromStatus->trigger();
    PreferencesWindowController* controller = delegate.preferencesWindowController();
    EXPECT_TRUE(controller->window()->isVisible());

    const Window timerWindow = open();
    QMenu* timerMenu = timerWindow.controller->window()->menuBar()->actions().value(0)->menu();
    QAction* fromTimer = itemTitled(timerMenu->actions(), QStringLiteral("Preferences…"));
    ASSERT_NE(fromTimer, nullptr);
    EXPECT_EQ(fromTimer->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    // Hidden first so the window being visible afterwards comes from this trigger; the same
    // controller pointer then shows the delegate reused its one window.
    controller->window()->hide();
    fromTimer->trigger();
    EXPECT_EQ(delegate.preferencesWindowController(), controller);
    EXPECT_TRUE(controller->window()->isVisible());

    QCheckBox* box = controller->tabViewController()->general()->showStatusBarItem();
    // The General pane's box reaches the real status menu: ticking creates its item, unticking
    // removes it.
    box->click();
    EXPECT_NE(status.statusMenuItem(), nullptr);
    box->click();
    EXPECT_EQ(status.statusMenuItem(), nullptr);
}

} // namespace
