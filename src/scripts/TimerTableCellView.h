#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QToolButton;

// A script's row in the script manager: its name and kind, its favourite box and its edit button.
class TimerTableCellView : public QWidget
{
    Q_OBJECT

public:
    explicit TimerTableCellView(QWidget* parent = nullptr);

    QToolButton* itemEdit() const { return m_itemEdit; }
    QLabel* itemName() const { return m_itemName; }
    // The extension, which tells apart scripts of the same name.
    QLabel* itemKind() const { return m_itemKind; }
    QCheckBox* itemFavorite() const { return m_itemFavorite; }
    QString itemId;

private:
    QToolButton* m_itemEdit;
    QLabel* m_itemName;
    QLabel* m_itemKind;
    QCheckBox* m_itemFavorite;
};
