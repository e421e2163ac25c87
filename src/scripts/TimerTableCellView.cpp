#include "scripts/TimerTableCellView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

TimerTableCellView::TimerTableCellView(QWidget* parent)
    : QWidget(parent)
    , m_itemEdit(new QToolButton(this))
    , m_itemName(new QLabel(this))
    , m_itemKind(new QLabel(this))
    , m_itemFavorite(new QCheckBox(this))
{
    m_itemEdit->setText(tr("Edit", "Script manager"));
    m_itemEdit->setToolTip(tr("Open the script in the editor", "Script manager"));
    m_itemFavorite->setToolTip(tr("Favourite: listed in the timers' action menu", "Script manager"));
    m_itemKind->setEnabled(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(m_itemFavorite);
    layout->addWidget(m_itemName, 1);
    layout->addWidget(m_itemKind);
    layout->addWidget(m_itemEdit);
}
