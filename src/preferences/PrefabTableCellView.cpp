/*
 * Builds one preset row: a name label that takes the spare width, then a Remove button, both
 * children of the cell.
 */
#include "preferences/PrefabTableCellView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

PrefabTableCellView::PrefabTableCellView(QWidget* parent)
    : QWidget(parent)
    , m_name(new QLabel(this))
    , m_remove(new QPushButton(tr("Remove", "Preset table"), this))
{
    // The object name lets the button be found by name.
    m_remove->setObjectName(QStringLiteral("remove"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(m_name, 1);
    layout->addWidget(m_remove);
}
