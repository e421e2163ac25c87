/*
 * Keeps the running-timers table in step with the registry of TimerWindows, which it observes from
 * construction to destruction, but builds rows only while shown. render takes the registry's
 * schedulers and rebuilds the table only when that list differs from m_schedulers. This keeps
 * m_schedulers and the table rows index-aligned, which row lookups, double clicks and the Stop
 * button all rely on. Hiding clears both, so a hidden window holds no scheduler and no refresh
 * timer.
 */
#include "app/RestoreViewController.h"

#include "app/RestoreTableCellView.h"
#include "engine/Scheduler.h"
#include "timerui/TimerWindows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

RestoreViewController::RestoreViewController(TimerWindows& windows, QWidget* parent)
    : QWidget(parent)
    , m_windows(windows)
    , m_timerTable(new QTableWidget(0, 1, this))
    , m_newTimerButton(new QPushButton(tr("New Timer", "Running timers"), this))
    , m_stopButton(new QPushButton(tr("Stop Selected", "Running timers"), this))
{
    m_timerTable->horizontalHeader()->hide();
    m_timerTable->verticalHeader()->hide();
    m_timerTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_timerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_timerTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_timerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_timerTable->setMinimumWidth(280);
    m_timerTable->setAccessibleName(tr("Running timers", "Running timers"));
    // The column is ignored: the table has only one.
    connect(m_timerTable, &QTableWidget::cellDoubleClicked, this,
        [this](int row, int) { tableViewDoubleClicked(row); });
    connect(m_newTimerButton, &QPushButton::clicked, this, [this] { newTimer(); });
    m_newTimerButton->setAccessibleName(m_newTimerButton->text());
    m_stopButton->setAccessibleName(m_stopButton->text());
    // Disabled until the selection holds a running timer; renderStopButton checks again on each
    // selection change and each registry notice.
    m_stopButton->setEnabled(false);
    connect(m_stopButton, &QPushButton::clicked, this, [this] { stopSelected(); });
    connect(m_timerTable, &QTableWidget::itemSelectionChanged, this, [this] { renderStopButton(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_timerTable);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_stopButton);
    buttons->addWidget(m_newTimerButton);
    layout->addLayout(buttons);
    // From here on, registry changes call registryDidChange and schedulerDidChange. The destructor
    // removes this observer so the registry does not call into a freed widget.
    m_windows.registry().addObserver(this);
}

RestoreViewController::~RestoreViewController()
{
    m_windows.registry().removeObserver(this);
}

void RestoreViewController::showEvent(QShowEvent* event)
{
    // The rows are built before the base class handles the show.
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
    m_shown = true;
    // Together with the table emptied on hide, this makes render rebuild every row on each show.
    m_schedulers.clear();
    render();
}

void RestoreViewController::viewWillDisappear()
{
    m_shown = false;
    // Removing the rows deletes their cells, and with them their refresh timers.
    m_schedulers.clear();
    m_timerTable->setRowCount(0);
}

void RestoreViewController::registryDidChange()
{
    render();
    renderStopButton();
}

void RestoreViewController::schedulerDidChange(const Scheduler& scheduler)
{
    // render may rebuild the table and delete the old cells, so the row is looked up only after
    // it. rowOf gives -1 for a scheduler without a row; cellWidget then returns null and nothing
    // is redrawn. The placeholder label also fails the cast.
    render();
    renderStopButton();
    const int row = rowOf(scheduler);
    if (auto* cell = qobject_cast<RestoreTableCellView*>(m_timerTable->cellWidget(row, 0))) {
        cell->render();
        // The row's accessible text is rewritten because the action's name may have changed.
        setAccessibleText(row, cell->timerLabel()->text());
    }
}

int RestoreViewController::rowOf(const Scheduler& scheduler) const
{
    for (size_t row = 0; row < m_schedulers.size(); ++row) {
        if (m_schedulers[row].get() == &scheduler)
            return int(row);
    }
    return -1;
}

void RestoreViewController::render()
{
    // While hidden, the registry may change freely; the next show rebuilds everything.
    if (!m_shown)
        return;
    std::vector<std::shared_ptr<Scheduler>> timers;
    for (const auto& [id, scheduler] : m_windows.registry().schedulers())
        timers.push_back(scheduler);
    // The same schedulers in the same order, with rows present: the cells refresh themselves, so
    // the table and its selection are kept. The row count test forces a build after a hide emptied
    // the table.
    if (timers == m_schedulers && m_timerTable->rowCount() > 0)
        return;
    m_schedulers = std::move(timers);
    reloadTable();
    // The height fits between one and maximumVisibleRows rows. For example, 7 timers get the
    // height of 5 rows and the rest scroll, and no timer gets one row for the placeholder.
    const int rows = std::clamp(int(m_schedulers.size()), 1, maximumVisibleRows);
    m_timerTable->setFixedHeight(
        m_timerTable->verticalHeader()->defaultSectionSize() * rows + 2 * m_timerTable->frameWidth());
}

void RestoreViewController::reloadTable()
{
    // Emptying first deletes the previous cell widgets, and the refresh timers held by those
    // cells.
    m_timerTable->setRowCount(0);
    m_timerTable->setEnabled(true);
    // With no timer, a single disabled row says so. A disabled table also makes selectedRunning
    // return nothing, so the placeholder cannot enable Stop.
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
        // No parent is given; setCellWidget hands the cell to the table.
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
    // This replaces any item the row had; the table owns the new one.
    m_timerTable->setItem(row, 0, item);
}

void RestoreViewController::tableViewDoubleClicked(int row)
{
    // Rejects rows outside m_schedulers, such as the placeholder row 0 when the list is empty.
    if (row < 0 || row >= int(m_schedulers.size()))
        return;
    m_windows.show(m_schedulers[size_t(row)]);
}

void RestoreViewController::newTimer()
{
    m_windows.newTimer();
}

std::vector<std::shared_ptr<Scheduler>> RestoreViewController::selectedRunning() const
{
    std::vector<std::shared_ptr<Scheduler>> running;
    if (!m_timerTable->isEnabled())
        return running;
    // selectedRows gives each selected row once. Only running schedulers are kept, so a selection
    // of stopped timers leaves Stop disabled.
    for (const QModelIndex& index : m_timerTable->selectionModel()->selectedRows()) {
        const size_t row = size_t(index.row());
        if (row < m_schedulers.size() && m_schedulers[row]->isRunning())
            running.push_back(m_schedulers[row]);
    }
    return running;
}

void RestoreViewController::renderStopButton()
{
    m_stopButton->setEnabled(!selectedRunning().empty());
}

void RestoreViewController::stopSelected()
{
    // Taken first: each stop may change the rows.
    for (const std::shared_ptr<Scheduler>& timer : selectedRunning())
        timer->stopWithUser(true);
}
