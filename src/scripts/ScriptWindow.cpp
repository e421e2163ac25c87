/*
 * Puts a window-style ScriptViewController in a top-level window that reloads the list whenever it
 * becomes active. The skip flag is seeded from the controller's first load. It swallows one
 * activation after a failed load, so the alert's closing does not start another load and another
 * alert.
 */
#include "scripts/ScriptWindow.h"

#include "scripts/ScriptViewController.h"

#include <QEvent>
#include <QVBoxLayout>

ScriptWindow::ScriptWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_viewController(new ScriptViewController(ScriptViewController::Setting::Window, this))
{
    m_skipNextActivation = m_viewController->lastLoadFailed();
    setWindowTitle(tr("Script Manager", "Script manager"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewController);
    resize(380, 360);
}

void ScriptWindow::changeEvent(QEvent* event)
{
    // ActivationChange arrives on both gaining and losing focus; isActiveWindow keeps only the
    // gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (m_skipNextActivation) {
            m_skipNextActivation = false;
        } else {
            m_viewController->loadTableContent();
            // Another failure sets the skip again, and a success clears it.
            m_skipNextActivation = m_viewController->lastLoadFailed();
        }
    }
    QWidget::changeEvent(event);
}
