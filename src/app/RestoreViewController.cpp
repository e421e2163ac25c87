#include "app/RestoreViewController.h"

#include "app/RestoreTableCellView.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

RestoreViewController::RestoreViewController(QWidget* parent)
    : QWidget(parent)
    , m_timerTable(new QTableWidget(0, 1, this))
    , m_newTimerButton(new QPushButton(tr("New Timer", "Running timers"), this))
{
    m_timerTable->horizontalHeader()->hide();
    m_timerTable->verticalHeader()->hide();
    m_timerTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_timerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_timerTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_timerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_timerTable->setMinimumWidth(280);
    m_timerTable->setAccessibleName(tr("Running timers", "Running timers"));
    connect(m_timerTable, &QTableWidget::cellDoubleClicked, this,
        [this](int row, int) { tableViewDoubleClicked(row); });
    connect(m_newTimerButton, &QPushButton::clicked, this, [this] { newTimer(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_timerTable);
    layout->addWidget(m_newTimerButton, 0, Qt::AlignRight);
}

void RestoreViewController::showEvent(QShowEvent* event)
{
    viewWillAppear();
    QWidget::showEvent(event);
}

void RestoreViewController::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    viewWillDisappear();
}

void RestoreViewController::viewWillAppear()
{
    m_schedulers.clear();
    if (SchedulerController* registry = SchedulerController::shared()) {
        for (const auto& [id, scheduler] : registry->schedulers())
            m_schedulers.push_back(scheduler);
    }
    reloadTable();
    const int rows = std::clamp(int(m_schedulers.size()), 1, maximumVisibleRows);
    m_timerTable->setFixedHeight(
        m_timerTable->verticalHeader()->defaultSectionSize() * rows + 2 * m_timerTable->frameWidth());
}

void RestoreViewController::viewWillDisappear()
{
    // Removing the rows deletes their cells, and with them their refresh timers.
    m_schedulers.clear();
    m_timerTable->setRowCount(0);
}

void RestoreViewController::reloadTable()
{
    m_timerTable->setRowCount(0);
    m_timerTable->setEnabled(true);
    if (m_schedulers.empty()) {
        m_timerTable->setRowCount(1);
        auto* cell = new QLabel(tr("No running timers", "Running timers"));
        cell->setAlignment(Qt::AlignCenter);
        m_timerTable->setCellWidget(0, 0, cell);
        setAccessibleText(0, cell->text());
        m_timerTable->setEnabled(false);
        return;
    }
    m_timerTable->setRowCount(int(m_schedulers.size()));
    for (int row = 0; row < int(m_schedulers.size()); ++row) {
        auto* cell = new RestoreTableCellView(m_schedulers[size_t(row)]);
        m_timerTable->setCellWidget(row, 0, cell);
        setAccessibleText(row, cell->timerLabel()->text());
    }
}

void RestoreViewController::setAccessibleText(int row, const QString& text)
{
    // A cell's widget is not in the accessibility tree: its item says what the row shows.
    auto* item = new QTableWidgetItem;
    item->setData(Qt::AccessibleTextRole, text);
    m_timerTable->setItem(row, 0, item);
}

void RestoreViewController::tableViewDoubleClicked(int row)
{
    if (row < 0 || row >= int(m_schedulers.size()))
        return;
    m_schedulers[size_t(row)]->showWindow();
}

void RestoreViewController::newTimer()
{
    if (SchedulerController* registry = SchedulerController::shared())
        registry->createScheduler(
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, false, std::nullopt);
}
