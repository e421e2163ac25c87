#pragma once

class Storyboard;

namespace AppUi {

// Registers the windows of the application shell: the introduction under "introWindowController", the
// running timers under "restoreWindowController".
void registerControllers(Storyboard& storyboard);

} // namespace AppUi
