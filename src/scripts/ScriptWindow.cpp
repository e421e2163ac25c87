#include "scripts/ScriptWindow.h"

#include "scripts/ScriptViewController.h"

#include <QEvent>
#include <QVBoxLayout>

ScriptWindow::ScriptWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_viewController(new ScriptViewController(ScriptViewController::Setting::Window, this))
{
    setWindowTitle(tr("Script Manager", "Script manager"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewController);
    resize(380, 360);
}

void ScriptWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_viewController->loadTableContent();
    QWidget::changeEvent(event);
}
