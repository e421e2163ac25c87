/*
 * Wraps the introduction view, made with the timer windows, as the content of a barless window.
 */
#include "app/IntroWindowController.h"

#include "app/IntroViewController.h"

const QString IntroWindowController::storyboardIdentifier = QStringLiteral("introWindowController");

IntroWindowController::IntroWindowController(TimerWindows& windows)
    : m_viewController(new IntroViewController(windows))
{
    setContentView(m_viewController);
}

IntroWindowController::~IntroWindowController() = default;
