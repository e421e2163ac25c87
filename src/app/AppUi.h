#pragma once

class Storyboard;
class TimerWindows;

namespace AppUi {

// Registers the windows of the application shell: the introduction under "introWindowController", the
// running timers under "restoreWindowController"; both open timer windows through `windows`.
void registerControllers(Storyboard& storyboard, TimerWindows& windows);

} // namespace AppUi
