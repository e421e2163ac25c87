#pragma once

#include "engine/SchedulerController.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class RunLoopTimer;
class Scheduler;
class TimerWindows;

// The timer part of a menu: one item per registered timer after the "Timers" item, each with "Show"
// (its window) and "Stop" (as its window's Stop), and the presets in the "Presets" submenu of the
// "New Timer" item. While the menu is open its timer items follow the
// registry: each change of a timer shows again, and the time left of each running timer counts down
// from the timer's current date twice a second. The fixed items come from the menu's owner.
class TimerMenu : public QObject, private SchedulerObserver
{
    Q_OBJECT

public:
    // Follows the menu's opening and closing; the menu outlives this or takes it with it.
    TimerMenu(QMenu* menu, TimerWindows& windows);
    ~TimerMenu() override;

    // The titles by which the fixed items are found.
    static QString timersTitle();
    static QString newTimerTitle();
    static QString prefabTitle();

    void menuWillOpen();
    void menuDidClose();

    QMenu* menu() const { return m_menu; }

private:
    struct Item
    {
        QPointer<QMenu> submenu;
        std::weak_ptr<Scheduler> timer;
    };

    void schedulerDidChange(const Scheduler&) override { renderTimerItems(); }
    void registryDidChange() override { renderTimerItems(); }
    // The timer items anew, while the menu is open; idempotent.
    void renderTimerItems();
    void refreshTitles();
    void addPrefabItems();

    QPointer<QMenu> m_menu;
    TimerWindows& m_windows;
    bool m_open = false;
    std::vector<Item> m_items;
    std::unique_ptr<RunLoopTimer> m_refreshTimer;
};
