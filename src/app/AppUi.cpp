/*
 * Registers factories with the storyboard so the introduction and running-timers controllers are
 * built on demand; both lambdas capture `windows` by reference, so it must outlive any later
 * build.
 */
#include "app/AppUi.h"

#include "app/IntroWindowController.h"
#include "app/RestoreWindowController.h"
#include "platform/Storyboard.h"

void AppUi::registerControllers(Storyboard& storyboard, TimerWindows& windows)
{
    storyboard.registerController(IntroWindowController::storyboardIdentifier,
        [&windows] { return std::make_unique<IntroWindowController>(windows); });
    storyboard.registerController(RestoreWindowController::storyboardIdentifier,
        [&windows] { return std::make_unique<RestoreWindowController>(windows); });
}
