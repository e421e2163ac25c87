/*
 * Keeps process-wide command state in one lazily made static: the shared enabled flag of the
 * new-timer commands, the actions following it, and the optional handlers that Quit, Preferences
 * and the script manager item call. Registering the timer window controller with a storyboard is
 * the only other job.
 */
#include "timerui/TimerUi.h"

#include "engine/SchedulerWindow.h"
#include "platform/Storyboard.h"
#include "timerui/SchedulerWindowController.h"

#include <QAction>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

struct Commands
{
    bool enabled = true;
    std::vector<QPointer<QAction>> items;
    std::function<void()> quitHandler;
    std::function<void()> preferencesHandler;
    std::function<void()> scriptManagerHandler;
};

Commands& commands()
{
    // Made on first use and shared by every function here.
    static Commands state;
    return state;
}

} // namespace

void TimerUi::registerControllers(Storyboard& storyboard)
{
    storyboard.registerController(
        SchedulerWindow::storyboardIdentifier, [] { return std::make_unique<SchedulerWindowController>(); });
}

void TimerUi::setNewTimerCommandsEnabled(bool enabled)
{
    Commands& state = commands();
    state.enabled = enabled;
    // Destroyed actions are dropped first so the loop never touches a deleted one.
    std::erase_if(state.items, [](const QPointer<QAction>& item) { return item.isNull(); });
    for (const QPointer<QAction>& item : state.items)
        item->setEnabled(enabled);
}

bool TimerUi::newTimerCommandsEnabled()
{
    return commands().enabled;
}

void TimerUi::followNewTimerCommands(QAction* item)
{
    Commands& state = commands();
    std::erase_if(state.items, [](const QPointer<QAction>& followed) { return followed.isNull(); });
    // A newly followed item takes the current state at once, before any later change.
    item->setEnabled(state.enabled);
    state.items.emplace_back(item);
}

void TimerUi::setQuitHandler(std::function<void()> handler)
{
    commands().quitHandler = std::move(handler);
}

void TimerUi::quit()
{
    // A set handler replaces quitting entirely.
    if (const auto& handler = commands().quitHandler) {
        handler();
        return;
    }
    // Later, so that the menu that asked has closed.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TimerUi::setPreferencesHandler(std::function<void()> handler)
{
    commands().preferencesHandler = std::move(handler);
}

void TimerUi::showPreferences()
{
    // Without a handler the call does nothing.
    if (const auto& handler = commands().preferencesHandler)
        handler();
}

void TimerUi::setScriptManagerHandler(std::function<void()> handler)
{
    commands().scriptManagerHandler = std::move(handler);
}

void TimerUi::openScriptManager()
{
    if (const auto& handler = commands().scriptManagerHandler)
        handler();
}
