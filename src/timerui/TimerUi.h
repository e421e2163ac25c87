#pragma once

#include <functional>

class QAction;
class Storyboard;

namespace TimerUi {

// Registers the timer window under "timerWindowController".
void registerControllers(Storyboard& storyboard);

// Quillet has no global menu bar on Linux, so the commands that make timers live in every window's
// menu and in the status menu; they are switched off together (while the introduction shows).
void setNewTimerCommandsEnabled(bool enabled);
bool newTimerCommandsEnabled();
// The item takes the commands' state now and follows every later change while it lives.
void followNewTimerCommands(QAction* item);

// Called by every Quit item instead of quitting; without one, Quit ends the program at once.
void setQuitHandler(std::function<void()> handler);
void quit();

// Called by every "Preferences…" item; without one, the item does nothing.
void setPreferencesHandler(std::function<void()> handler);
void showPreferences();
// The script manager's window lives in a room above: the timer windows' menu item calls this.
void setScriptManagerHandler(std::function<void()> handler);
void openScriptManager();

} // namespace TimerUi
