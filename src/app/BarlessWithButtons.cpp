/*
 * Gives a window with no title text of its own that the user moves by dragging its background,
 * centred on the primary screen the first time it shows. A left press on the background first asks
 * the window manager for a system move. Only when that is refused does it record a grab offset,
 * which later moves use to move the window by hand. setContentView should run before showWindow,
 * because the centring reads the laid-out frame.
 */
#include "app/BarlessWithButtons.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <optional>

class BarlessWithButtons::Window final : public QWidget
{
public:
    Window() { setWindowTitle(QString()); }

protected:
    // Presses that no control takes reach the window: those are on its background.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        // The window manager moves the window where it can (it must, on Wayland).
        if (windowHandle() && windowHandle()->startSystemMove()) {
            m_grab.reset();
        } else {
            // Offset from the window's corner to the cursor: with the cursor at (500,300) and the
            // window at (400,200) it keeps (100,100), so each later move puts the window at the
            // cursor minus (100,100).
            m_grab = event->globalPosition().toPoint() - pos();
        }
        event->accept();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_grab && (event->buttons() & Qt::LeftButton)) {
            move(event->globalPosition().toPoint() - *m_grab);
            event->accept();
            return;
        }
        QWidget::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_grab.reset();
        QWidget::mouseReleaseEvent(event);
    }

private:
    std::optional<QPoint> m_grab;
};

BarlessWithButtons::BarlessWithButtons()
    : m_window(std::make_unique<Window>())
{ }

BarlessWithButtons::~BarlessWithButtons() = default;

QWidget* BarlessWithButtons::window() const
{
    return m_window.get();
}

void BarlessWithButtons::setContentView(QWidget* content)
{
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    m_window->adjustSize();
    // Fixing the size at the laid-out hint keeps the user from resizing the window.
    m_window->setFixedSize(m_window->sizeHint());
}

void BarlessWithButtons::showWindow()
{
    // Centring happens once, so a window the user has moved stays where it was left when it is
    // shown again.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = m_window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            m_window->move(frame.topLeft());
        }
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
