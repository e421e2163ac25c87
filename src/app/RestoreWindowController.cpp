/*
 * Puts a RestoreViewController in a BarlessWithButtons window as its content; the view controller
 * does the work and the window only sizes itself to it.
 */
#include "app/RestoreWindowController.h"

#include "app/RestoreViewController.h"

#include <QLayout>
#include <QWidget>

const QString RestoreWindowController::storyboardIdentifier = QStringLiteral("restoreWindowController");

RestoreWindowController::RestoreWindowController(TimerWindows& windows)
    : m_viewController(new RestoreViewController(windows))
{
    setContentView(m_viewController);
    // One to five rows: the window follows the table's height.
    window()->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

RestoreWindowController::~RestoreWindowController() = default;
