#pragma once

#include "engine/SchedulerController.h"
#include "persistence/TimerMode.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class Scheduler;
class SchedulerWindowController;

// The timer windows, by the id of their timer: a window is made the first time its timer is shown and
// dropped when it closes; the engine keeps none. This is the one list of timer windows that a reopen
// and the quit-when-idle rule ask. It also owns what every timer window's menu offers: the new-timer
// commands with their one enabled state, the preferences, the script manager, Quit and Help.
class TimerWindows : public QObject, private SchedulerObserver
{
    Q_OBJECT

public:
    struct Handlers
    {
        std::function<void()> quit = {};
        std::function<void()> preferences = {};
        std::function<void()> scriptManager = {};
        std::function<void()> help = {};
        std::function<void()> about = {};
        // Fills a window's timer menu; without it the windows have none.
        std::function<void(QMenu*)> timerMenu = {};
    };

    explicit TimerWindows(SchedulerController& registry);
    ~TimerWindows() override;
    TimerWindows(const TimerWindows&) = delete;
    TimerWindows& operator=(const TimerWindows&) = delete;

    SchedulerController& registry() const { return m_registry; }

    // The timer's window, made now when it has none, shown and brought forward.
    SchedulerWindowController* show(const std::shared_ptr<Scheduler>& timer);
    // Nothing while the timer has no window.
    SchedulerWindowController* windowOf(const QString& id) const;
    std::vector<SchedulerWindowController*> windows() const;
    bool anyVisible() const;

    // The new-timer commands: a new stopped timer of the mode (none: Relative), in a window of its own.
    std::shared_ptr<Scheduler> newTimer(std::optional<TimerMode> mode = std::nullopt);
    // By name, as the desktop entry's actions give it ("relative", "repeat", "absolute", "daily");
    // nothing for another name.
    std::shared_ptr<Scheduler> newTimerOfModeNamed(const QString& name);
    // Switched off while the introduction shows; every item that follows them takes the state.
    bool newTimerCommandsEnabled() const { return m_newTimerCommandsEnabled; }
    void setNewTimerCommandsEnabled(bool enabled);
    // The item takes the commands' state now and follows every later change while it lives.
    void followNewTimerCommands(QAction* item);

    // Without a quit handler, Quit ends the program at once; without the others, their items do nothing.
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }
    void quit();
    void showPreferences();
    void openScriptManager();
    void openHelp();
    void showAbout();
    bool hasTimerMenu() const { return bool(m_handlers.timerMenu); }
    void fillTimerMenu(QMenu* menu) { m_handlers.timerMenu(menu); }

private:
    void windowDidClose(const QString& id);
    void schedulerWantsShowing(const std::shared_ptr<Scheduler>& scheduler) override;

    SchedulerController& m_registry;
    std::map<QString, std::unique_ptr<SchedulerWindowController>> m_windows;
    bool m_newTimerCommandsEnabled = true;
    std::vector<QPointer<QAction>> m_followers;
    Handlers m_handlers;
};
