#include "app/RestoreWindowController.h"

#include "app/RestoreViewController.h"

const QString RestoreWindowController::storyboardIdentifier = QStringLiteral("restoreWindowController");

RestoreWindowController::RestoreWindowController()
    : m_viewController(new RestoreViewController)
{
    setContentView(m_viewController);
}

RestoreWindowController::~RestoreWindowController() = default;
