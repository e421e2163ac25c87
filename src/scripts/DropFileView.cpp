/*
 * Accepts any drag that enters and, on drop, hands the first URL's local path to the delegate. A
 * drop with no URLs, or with a non-local first URL, is refused.
 */
#include "scripts/DropFileView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

DropFileView::DropFileView(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
}

bool DropFileView::performDragOperation(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return false;
    const QUrl first = data->urls().first();
    if (!first.isLocalFile())
        return false;
    // Without a delegate the drop is still accepted, and nothing happens.
    if (m_delegate)
        m_delegate->fileDroppedWithUrl(first.toLocalFile());
    return true;
}

void DropFileView::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DropFileView::dropEvent(QDropEvent* event)
{
    if (performDragOperation(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}
