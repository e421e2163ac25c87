#include "app/AppUi.h"

#include "app/IntroWindowController.h"
#include "app/RestoreWindowController.h"
#include "platform/Storyboard.h"

void AppUi::registerControllers(Storyboard& storyboard)
{
    storyboard.registerController(IntroWindowController::storyboardIdentifier,
        [] { return std::make_unique<IntroWindowController>(); });
    storyboard.registerController(RestoreWindowController::storyboardIdentifier,
        [] { return std::make_unique<RestoreWindowController>(); });
}
