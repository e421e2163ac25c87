#include "app/RestoreWindowController.h"

#include "app/RestoreViewController.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Moves with a drag anywhere on its background.
class MovableWindow final : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_grab = event->globalPosition().toPoint() - frameGeometry().topLeft();
        QWidget::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (event->buttons() & Qt::LeftButton)
            move(event->globalPosition().toPoint() - m_grab);
        QWidget::mouseMoveEvent(event);
    }

private:
    QPoint m_grab;
};

} // namespace

const QString RestoreWindowController::storyboardIdentifier = QStringLiteral("restoreWindowController");

RestoreWindowController::RestoreWindowController()
    : m_window(std::make_unique<MovableWindow>())
    , m_viewController(new RestoreViewController(m_window.get()))
{
    m_window->setWindowTitle(QStringLiteral(" "));
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_viewController);
}

RestoreWindowController::~RestoreWindowController() = default;

void RestoreWindowController::showWindow()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
