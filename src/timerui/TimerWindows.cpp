/*
 * Keeps one window controller per timer id, made by show the first time a timer is shown and
 * handed to the event loop for deletion when its window closes, after which the registry hears of
 * it. The object observes the registry from construction to destruction, so the registry's
 * requests to show a timer arrive through schedulerWantsShowing. It also holds the new-timer
 * commands' enabled flag with its following actions and forwards the menu commands to the handlers
 * given by setHandlers.
 */
#include "timerui/TimerWindows.h"

#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "platform/Log.h"
#include "timerui/SchedulerViewController.h"
#include "timerui/SchedulerWindowController.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMetaObject>

#include <algorithm>

TimerWindows::TimerWindows(SchedulerController& registry)
    : m_registry(registry)
{
    m_registry.addObserver(this);
}

TimerWindows::~TimerWindows()
{
    m_registry.removeObserver(this);
}

void TimerWindows::schedulerWantsShowing(const std::shared_ptr<Scheduler>& scheduler)
{
    show(scheduler);
}

SchedulerWindowController* TimerWindows::show(const std::shared_ptr<Scheduler>& timer)
{
    // operator[] inserts an empty slot for a new id, which the branch below fills.
    std::unique_ptr<SchedulerWindowController>& window = m_windows[timer->id()];
    if (!window) {
        window = std::make_unique<SchedulerWindowController>(*this);
        window->setScheduler(timer);
        const QString id = timer->id();
        // The close callback captures the id by value, not the timer.
        window->setWindowDidClose([this, id] { windowDidClose(id); });
    }
    window->showWindow();
    return window.get();
}

SchedulerWindowController* TimerWindows::windowOf(const QString& id) const
{
    const auto found = m_windows.find(id);
    return found == m_windows.end() ? nullptr : found->second.get();
}

std::vector<SchedulerWindowController*> TimerWindows::windows() const
{
    std::vector<SchedulerWindowController*> all;
    for (const auto& [id, window] : m_windows)
        all.push_back(window.get());
    return all;
}

bool TimerWindows::anyVisible() const
{
    return std::any_of(m_windows.begin(), m_windows.end(),
        [](const auto& entry) { return entry.second->window()->isVisible(); });
}

void TimerWindows::windowDidClose(const QString& id)
{
    const auto found = m_windows.find(id);
    if (found == m_windows.end())
        return;
    // Deleted later: the window is still inside its own close event.
    SchedulerWindowController* closed = found->second.release();
    m_windows.erase(found);
    const std::shared_ptr<Scheduler> timer = closed->viewController()->scheduler();
    closed->deleteLater();
    // The registry is told only when the view still had a timer.
    if (timer)
        m_registry.windowWillClose(timer);
}

std::shared_ptr<Scheduler> TimerWindows::newTimer(std::optional<TimerMode> mode)
{
    std::shared_ptr<Scheduler> timer = m_registry.createScheduler(mode);
    show(timer);
    return timer;
}

std::shared_ptr<Scheduler> TimerWindows::newTimerOfModeNamed(const QString& name)
{
    for (TimerMode mode : allTimerModes) {
        // The comparison is exact against the lowercased case name, so the given name must be all
        // lowercase to match.
        if (name == timerModeCaseName(mode).toLower())
            return newTimer(mode);
    }
    // At most 200 characters of the name reach the log.
    Log::out(QStringLiteral("No timer mode %1").arg(name.left(200)));
    return nullptr;
}

void TimerWindows::setNewTimerCommandsEnabled(bool enabled)
{
    m_newTimerCommandsEnabled = enabled;
    // Destroyed actions are dropped before the rest are switched.
    std::erase_if(m_followers, [](const QPointer<QAction>& item) { return item.isNull(); });
    for (const QPointer<QAction>& item : m_followers)
        item->setEnabled(enabled);
}

void TimerWindows::followNewTimerCommands(QAction* item)
{
    std::erase_if(m_followers, [](const QPointer<QAction>& followed) { return followed.isNull(); });
    item->setEnabled(m_newTimerCommandsEnabled);
    m_followers.emplace_back(item);
}

void TimerWindows::quit()
{
    if (m_handlers.quit) {
        m_handlers.quit();
        return;
    }
    // Later, so that the menu that asked has closed.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TimerWindows::showPreferences()
{
    if (m_handlers.preferences)
        m_handlers.preferences();
}

void TimerWindows::openScriptManager()
{
    if (m_handlers.scriptManager)
        m_handlers.scriptManager();
}

void TimerWindows::openHelp()
{
    if (m_handlers.help)
        m_handlers.help();
}

void TimerWindows::showAbout()
{
    if (m_handlers.about)
        m_handlers.about();
}
