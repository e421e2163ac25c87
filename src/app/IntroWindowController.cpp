#include "app/IntroWindowController.h"

const QString IntroWindowController::storyboardIdentifier = QStringLiteral("introWindowController");
