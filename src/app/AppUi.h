#pragma once

class Storyboard;

namespace AppUi {

// Registers the windows of the application shell: the introduction under "introWindowController".
void registerControllers(Storyboard& storyboard);

} // namespace AppUi
