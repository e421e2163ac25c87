#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class RunLoopTimer;

// The timer part of a menu, made anew each time the menu opens: one item per registered timer after
// the "Timers" item, the time left of each running timer counting down while the menu is open, and the
// presets in the "Presets" submenu of the "New Timer" item. The fixed items come from the menu's owner.
class TimerMenu : public QObject
{
    Q_OBJECT

public:
    // Follows the menu's opening and closing; the menu outlives this or takes it with it.
    explicit TimerMenu(QMenu* menu);
    ~TimerMenu() override;

    // The titles by which the fixed items are found.
    static QString timersTitle();
    static QString newTimerTitle();
    static QString prefabTitle();

    void menuWillOpen();
    void menuDidClose();

    QMenu* menu() const { return m_menu; }

private:
    void addTimerItems();
    void addPrefabItems();

    QPointer<QMenu> m_menu;
    std::vector<std::unique_ptr<RunLoopTimer>> m_refreshTimers;
};
