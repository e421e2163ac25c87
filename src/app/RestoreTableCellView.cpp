/*
 * Shows one timer of the running-timers table and keeps it current. render reads the scheduler
 * through the weak pointer, so a cell never keeps a removed timer alive, and shows the action's
 * name and the scheduler's whenText. While the scheduler runs, one repeating run-loop timer calls
 * render again; render drops that timer as soon as it finds the scheduler stopped or without an
 * action.
 */
#include "app/RestoreTableCellView.h"

#include "engine/Scheduler.h"
#include "platform/DateComponentsFormatter.h"
#include "platform/Platform.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr double refreshInterval = 0.5;

} // namespace

RestoreTableCellView::RestoreTableCellView(const std::shared_ptr<Scheduler>& scheduler, QWidget* parent)
    : QWidget(parent)
    , m_scheduler(scheduler)
    , m_timerLabel(new QLabel(this))
    , m_remainingLabel(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(m_timerLabel, 1);
    layout->addWidget(m_remainingLabel);
    m_remainingLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    render();
}

RestoreTableCellView::~RestoreTableCellView() = default;

void RestoreTableCellView::render()
{
    const std::shared_ptr<Scheduler> scheduler = m_scheduler.lock();
    // A timer configured in its window but never started has no armed action.
    if (!scheduler || !scheduler->action()) {
        m_timerLabel->setText(tr("New Timer", "Running timers"));
        m_remainingLabel->clear();
        m_timer.reset();
        return;
    }
    m_timerLabel->setText(scheduler->action()->action.displayName());
    m_remainingLabel->setText(scheduler->whenText());
    // A running timer that already has its refresh timer keeps it, so a second one is never
    // stacked on the first.
    if (!scheduler->isRunning())
        m_timer.reset();
    else if (!m_timer)
        m_timer = Platform::runLoop().repeating(refreshInterval, [this] { render(); });
}
