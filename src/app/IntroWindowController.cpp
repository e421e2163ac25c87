#include "app/IntroWindowController.h"

#include "app/IntroViewController.h"

const QString IntroWindowController::storyboardIdentifier = QStringLiteral("introWindowController");

IntroWindowController::IntroWindowController()
    : m_viewController(new IntroViewController)
{
    setContentView(m_viewController);
}

IntroWindowController::~IntroWindowController() = default;
