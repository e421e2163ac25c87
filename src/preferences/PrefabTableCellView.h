#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// One row of the preset table: the preset's name and length, and its remove button.
class PrefabTableCellView : public QWidget
{
    Q_OBJECT

public:
    explicit PrefabTableCellView(QWidget* parent = nullptr);

    QLabel* name() const { return m_name; }
    QPushButton* remove() const { return m_remove; }
    // The id of the Prefabs record shown.
    QString id;

private:
    QLabel* m_name;
    QPushButton* m_remove;
};
