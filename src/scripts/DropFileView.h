#pragma once

#include <QWidget>

class QMimeData;

class DropFileViewDelegate
{
public:
    virtual ~DropFileViewDelegate() = default;
    virtual void fileDroppedWithUrl(const QString& path) = 0;
};

// The script manager's root: files dropped on it go to its delegate, only the first of several.
class DropFileView : public QWidget
{
    Q_OBJECT

public:
    explicit DropFileView(QWidget* parent = nullptr);

    void setDelegate(DropFileViewDelegate* delegate) { m_delegate = delegate; }

    // False when the data holds no local file.
    bool performDragOperation(const QMimeData* data);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    DropFileViewDelegate* m_delegate = nullptr;
};
