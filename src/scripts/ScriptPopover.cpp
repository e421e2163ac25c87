/*
 * Hosts one ScriptViewController in a popup window and places it under the control that opens it.
 * The unique pointer owns the window, and the controller is the window's child, so both go with
 * the popover. The controller's closeRequested closes the window. The delegate is passed straight
 * through to the controller.
 */
#include "scripts/ScriptPopover.h"

#include "scripts/ScriptViewController.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

ScriptPopover::ScriptPopover()
    : m_window(std::make_unique<QWidget>(nullptr, Qt::Popup))
    , m_viewController(new ScriptViewController(ScriptViewController::Setting::Popover, m_window.get()))
{
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_viewController);
    connect(m_viewController, &ScriptViewController::closeRequested, m_window.get(), &QWidget::close);
}

ScriptPopover::~ScriptPopover() = default;

void ScriptPopover::setDelegate(ScriptActionDelegate* delegate)
{
    m_viewController->setDelegate(delegate);
}

void ScriptPopover::showRelativeTo(QWidget* anchor)
{
    // Sized first, so width() and height() below are the popup's real size.
    m_window->adjustSize();
    // Without an anchor the popup is shown without being moved.
    if (anchor) {
        // Below the anchor, centred on it, kept on its screen.
        const QPoint below = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
        // Example: an anchor 100 wide whose left edge is at x 500 gives below.x 550. A 300-wide
        // popup then starts at x 400, 2 pixels under the anchor.
        QPoint topLeft(below.x() - m_window->width() / 2, below.y() + 2);
        if (const QScreen* screen = anchor->screen()) {
            const QRect area = screen->availableGeometry();
            // qMax keeps the upper bound at least area.left(), so a popup wider than the screen
            // still has a valid range and sits at the screen's left edge.
            topLeft.setX(
                qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - m_window->width())));
            // No room below: the popup goes 2 pixels above the anchor's top instead.
            if (topLeft.y() + m_window->height() > area.bottom())
                topLeft.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - m_window->height() - 2);
        }
        m_window->move(topLeft);
    }
    m_window->show();
}

bool ScriptPopover::isShown() const
{
    return m_window->isVisible();
}
