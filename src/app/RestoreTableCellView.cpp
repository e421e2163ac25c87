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

    // A timer configured in its window but never started has no armed action.
    if (!scheduler->action()) {
        m_timerLabel->setText(tr("New Timer", "Running timers"));
        return;
    }
    m_timerLabel->setText(scheduler->action()->action.displayName());
    refresh();
    m_timer = Platform::runLoop().repeating(refreshInterval, [this] { refresh(); });
}

RestoreTableCellView::~RestoreTableCellView() = default;

void RestoreTableCellView::refresh()
{
    const std::shared_ptr<Scheduler> scheduler = m_scheduler.lock();
    if (!scheduler || !scheduler->executeAt()) {
        m_remainingLabel->clear();
        return;
    }
    m_remainingLabel->setText(DateComponentsFormatter::durationText(scheduler->remaining()));
}
