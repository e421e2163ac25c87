#pragma once

#include "platform/ApplicationInstance.h"

#include <functional>

// The desktop's leave for a window to take the focus. A start finds it in its environment
// (DESKTOP_STARTUP_ID on X11, XDG_ACTIVATION_TOKEN on Wayland); the windows that start brings forward,
// its own or the running Quillet's, spend it.
namespace XdgActivation {

DesktopActivation fromEnvironment();
// No program started later (a script) may take the focus with them, nor find them stale.
void clearEnvironment();

// Runs `bringForward` with the activation in force for the windows it shows or activates, and ends
// the desktop's launch feedback.
void apply(const DesktopActivation& activation, const std::function<void()>& bringForward);

} // namespace XdgActivation
