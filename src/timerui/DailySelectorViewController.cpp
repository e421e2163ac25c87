/*
 * Shows a popup of seven selectable segments, Monday first, that edits which weekdays a daily
 * timer runs on through the shared Scheduler. Each segment's tag is its weekday number from
 * indexToDays. On construction viewDidLoad ticks the segments whose tags match the scheduler's
 * selected days. Every activation runs selectDays, which rebuilds the whole day set from the
 * segments and writes it back with setDays; showBelow only positions and shows the popup.
 */
#include "timerui/DailySelectorViewController.h"

#include "engine/Scheduler.h"
#include "persistence/TimerDaily.h"
#include "timerui/SegmentedControl.h"

#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

DailySelectorViewController::DailySelectorViewController(
    std::shared_ptr<Scheduler> scheduler, QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , m_scheduler(std::move(scheduler))
    , m_daysSegment(
          new SegmentedControl(int(indexToDays.size()), SegmentedControl::Tracking::SelectAny, this))
{
    // One label per segment in indexToDays order: "Mon" at index 0 gets tag 2, "Sun" at index 6
    // gets tag 1.
    const QString labels[] = { tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat"), tr("Sun") };
    const QString names[] = { tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"),
        tr("Saturday"), tr("Sunday") };
    for (int i = 0; i < m_daysSegment->segmentCount(); ++i) {
        m_daysSegment->setLabel(labels[i], i);
        m_daysSegment->setToolTip(names[i], i);
        m_daysSegment->setTag(indexToDays[size_t(i)], i);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_daysSegment);
    connect(m_daysSegment, &SegmentedControl::activated, this, [this] { selectDays(); });
    // Runs after the tags are set, since it matches the scheduler's days against them.
    viewDidLoad();
}

DailySelectorViewController::~DailySelectorViewController() = default;

void DailySelectorViewController::showBelow(QWidget* anchor, QWidget* keepClear)
{
    adjustSize();
    if (anchor) {
        const QRect around(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
        // Centred under the anchor, one pixel below its bottom edge; a 200-wide popup under an
        // anchor centred at x 500 starts at x 400.
        QRect placed(QPoint(around.center().x() - width() / 2, around.bottom() + 1), size());
        const QRect window = anchor->window()->geometry();
        // Kept inside the window only when it fits; a popup wider than the window skips this and
        // is only kept on screen.
        if (placed.width() <= window.width())
            placed.moveLeft(std::clamp(placed.left(), window.left(), window.right() + 1 - placed.width()));
        const QRect screen = anchor->screen()->availableGeometry();
        // The max keeps the upper bound at least screen.left(), so a popup wider than the screen
        // pins to its left edge instead of giving clamp an inverted range.
        placed.moveLeft(std::clamp(
            placed.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - placed.width())));
        const bool covers
            = keepClear && placed.intersects(QRect(keepClear->mapToGlobal(QPoint(0, 0)), keepClear->size()));
        if (covers || placed.bottom() > screen.bottom())
            placed.moveBottom(around.top() - 1);
        move(placed.topLeft());
    }
    show();
}

void DailySelectorViewController::viewDidLoad()
{
    // Starts with no segment selected, so only the scheduler's selected days end up ticked.
    m_daysSegment->setSelectedSegment(-1);
    for (const auto& [day, selected] : m_scheduler->days()) {
        if (!selected)
            continue;
        for (int i = 0; i < m_daysSegment->segmentCount(); ++i) {
            if (m_daysSegment->tagForSegment(i) == timerDailyRawValue(day))
                m_daysSegment->setSelected(true, i);
        }
    }
}

void DailySelectorViewController::selectDays()
{
    bool anySelected = false;
    for (int i = 0; i < m_daysSegment->segmentCount(); ++i)
        anySelected = anySelected || m_daysSegment->isSelectedForSegment(i);
    // A daily timer needs at least one day: clearing the last one is undone.
    if (!anySelected)
        m_daysSegment->setSelected(true, m_daysSegment->selectedSegment());

    // The set is rebuilt from all seven segments, so setDays also receives the unselected days, as
    // false.
    TimerDays days;
    for (int i = 0; i < m_daysSegment->segmentCount(); ++i) {
        // A tag that timerDailyFromRawValue does not recognise is skipped.
        if (const auto day = timerDailyFromRawValue(indexToDays[size_t(i)]))
            days[*day] = m_daysSegment->isSelectedForSegment(i);
    }
    m_scheduler->setDays(days);
}
