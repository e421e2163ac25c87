/*
 * Shows a frameless, always-on-top tool window with a bold title, a word-wrapped text and a
 * right-aligned row of buttons. Clicks on the close and action buttons are passed on as the
 * dismissed and actionButtonClicked signals. A left press followed by a left release inside the
 * frame is reported as contentClicked. showAtTopRight sizes the window first and then stacks it
 * below earlier notices.
 */
#include "platform/linux/NoticeWindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int noticeWidth = 340;
constexpr int screenMargin = 12;

} // namespace

NoticeWindow::NoticeWindow(const QString& title, const QString& text, const QString& actionButtonTitle)
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_title(new QLabel(title, this))
    , m_text(new QLabel(text, this))
    , m_closeButton(new QPushButton(tr("Close"), this))
    , m_actionButton(new QPushButton(actionButtonTitle, this))
{
    // A notice must not take the keyboard away from what the user is typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::StyledPanel);
    // The pointing cursor over the whole frame shows that the frame itself is clickable; the two
    // buttons set the arrow cursor back for themselves.
    setCursor(Qt::PointingHandCursor);
    setWindowTitle(title);
    setFixedWidth(noticeWidth);

    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    // The object names let the child widgets be found by name, for example with findChild or a
    // style sheet selector.
    m_title->setObjectName(QStringLiteral("title"));
    m_text->setObjectName(QStringLiteral("informativeText"));
    m_text->setWordWrap(true);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setCursor(Qt::ArrowCursor);
    m_actionButton->setObjectName(QStringLiteral("actionButton"));
    m_actionButton->setCursor(Qt::ArrowCursor);
    // With an empty title the action button is hidden, but it still stays the default button.
    m_actionButton->setVisible(!actionButtonTitle.isEmpty());
    m_actionButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    buttons->addWidget(m_actionButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addLayout(buttons);

    connect(m_closeButton, &QPushButton::clicked, this, &NoticeWindow::dismissed);
    connect(m_actionButton, &QPushButton::clicked, this, &NoticeWindow::actionButtonClicked);
}

void NoticeWindow::showAtTopRight(int stackIndex)
{
    // The size is fixed here so that height() already reflects the wrapped text when the notice is
    // placed.
    adjustSize();
    // Without a primary screen the notice is shown wherever the window system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Each notice is assumed to be as tall as this one: with a margin of 12, a height of 100
        // and stackIndex 2, top is available.top() + 12 + 2 × 112, that is 236 below the top.
        const int top = available.top() + screenMargin + stackIndex * (height() + screenMargin);
        move(available.right() - screenMargin - width(), top);
    }
    show();
}

void NoticeWindow::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; a press with any other button disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void NoticeWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // Both the press and the release must be left-button ones, and the release must land inside
    // the frame, so dragging out of the notice cancels the click.
    const bool clicked
        = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (clicked)
        Q_EMIT contentClicked();
}
