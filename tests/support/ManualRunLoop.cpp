/*
 * Runs timers on virtual time. schedule stores each timer as an Entry shared by the loop's list
 * and the returned handle, so cancelling the handle only marks the entry, and the loop drops it at
 * its next pass. advanceTo repeatedly takes the earliest valid entry, sets the clock to its due
 * moment and fires it, until nothing falls due by the target. sleep shifts every due time, and
 * stall moves only the clock.
 */
#include "ManualRunLoop.h"

#include <algorithm>
#include <cmath>

class ManualRunLoop::Timer final : public RunLoopTimer
{
public:
    explicit Timer(std::shared_ptr<Entry> entry)
        : m_entry(std::move(entry))
    { }
    // Destroying the handle cancels the timer, so the caller must keep it for the timer to fire.
    ~Timer() override { invalidate(); }
    void invalidate() override { m_entry->valid = false; }
    bool isValid() const override { return m_entry->valid; }

private:
    std::shared_ptr<Entry> m_entry;
};

std::unique_ptr<RunLoopTimer> ManualRunLoop::schedule(
    double interval, bool repeats, std::function<void()> fire)
{
    auto entry = std::make_shared<Entry>();
    // Seconds become whole milliseconds, rounded, and a negative interval becomes 0; e.g. 0.0004 s
    // gives 0 and 1.5 s gives 1500.
    entry->interval = std::max<qint64>(0, std::llround(interval * 1000.0));
    // A repeating timer of no interval would fire forever within one advance.
    if (repeats)
        entry->interval = std::max<qint64>(1, entry->interval);
    entry->due = m_clock.now().toMSecsSinceEpoch() + entry->interval;
    entry->repeats = repeats;
    entry->fire = std::move(fire);
    entry->order = m_nextOrder++;
    m_entries.push_back(entry);
    return std::make_unique<Timer>(entry);
}

void ManualRunLoop::advance(double seconds)
{
    advanceTo(m_clock.now().addMSecs(std::llround(seconds * 1000.0)));
}

void ManualRunLoop::advanceTo(const QDateTime& moment)
{
    const qint64 end = moment.toMSecsSinceEpoch();
    for (;;) {
        // Cleaned at every pass, since a callback may have cancelled other timers.
        std::erase_if(m_entries, [](const auto& entry) { return !entry->valid; });
        auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
            return a->due != b->due ? a->due < b->due : a->order < b->order;
        });
        if (next == m_entries.end() || (*next)->due > end)
            break;
        std::shared_ptr<Entry> entry = *next;
        // A timer made late by stall fires at the current time; the clock never moves back.
        if (entry->due > m_clock.now().toMSecsSinceEpoch())
            m_clock.setNow(QDateTime::fromMSecsSinceEpoch(entry->due));
        if (entry->repeats) {
            entry->due += entry->interval;
            // A fresh order puts the repeated timer after timers already scheduled for the same
            // new moment.
            entry->order = m_nextOrder++;
        } else {
            entry->valid = false;
        }
        ++m_fired;
        // The copy keeps the callback alive even if firing it cancels and frees this timer.
        auto fire = entry->fire; // the callback may cancel its own timer
        fire();
    }
    if (end > m_clock.now().toMSecsSinceEpoch())
        m_clock.setNow(QDateTime::fromMSecsSinceEpoch(end));
}

void ManualRunLoop::sleep(double seconds)
{
    const qint64 slept = std::llround(seconds * 1000.0);
    // E.g. a timer due 5 s from now before sleep(60) is still due 5 s after the moved clock.
    for (const auto& entry : m_entries)
        entry->due += slept;
    stall(seconds);
}

void ManualRunLoop::stall(double seconds)
{
    m_clock.setNow(m_clock.now().addMSecs(std::llround(seconds * 1000.0)));
}

int ManualRunLoop::pendingCount() const
{
    return int(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& entry) { return entry->valid; }));
}
