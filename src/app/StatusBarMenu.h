#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QIcon;
class QMenu;
class QSystemTrayIcon;
class TimerMenu;
class TimerWindows;

// Quillet's item in the desktop's status area (a StatusNotifierItem where the desktop has a host) and
// the menu it opens: the timer menu, with the new-timer commands, the running-timers window, the
// script manager, preferences and Quit.
class StatusBarMenu : public QObject
{
    Q_OBJECT

public:
    // Whether the desktop can show the item; the system's answer unless a test gives its own.
    using TrayAvailable = std::function<bool()>;

    // The new-timer commands and the timers come from `windows`.
    explicit StatusBarMenu(TimerWindows& windows, TrayAvailable trayAvailable = {});
    ~StatusBarMenu() override;

    // Shows the item; nothing when it is shown already. Without a status area it only says so in the log.
    void addStatusBar();
    // Removes the item; nothing when it is not shown.
    void removeStatusBar();
    // Whether the desktop has a status area to show the item in.
    bool statusAreaAvailable() const { return m_trayAvailable(); }

    // The item while it is shown, else nothing.
    QSystemTrayIcon* statusMenuItem() const { return m_statusMenuItem; }
    QMenu* statusMenu() const { return m_statusMenu.get(); }
    TimerMenu* timerMenu() const { return m_timerMenu; }
    // The timer part of this menu in another menu (a timer window's menu bar), following the same
    // registry and commands; the menu owns what it is given.
    TimerMenu* fillTimerMenu(QMenu* menu);

    // "statusItem" light with a dark outline, so that it reads on a panel of any colour.
    static QIcon statusItemImage();

Q_SIGNALS:
    void runningTimersRequested();
    void scriptManagerRequested();
    void preferencesRequested();
    void quitRequested();

private:
    void buildMenu();

    TimerWindows& m_windows;
    TrayAvailable m_trayAvailable;
    std::unique_ptr<QMenu> m_statusMenu;
    TimerMenu* m_timerMenu = nullptr; // owned by the menu
    QSystemTrayIcon* m_statusMenuItem = nullptr; // a child while shown
};
