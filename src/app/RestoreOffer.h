#pragma once

#include "persistence/Records.h"

#include <QDateTime>
#include <QList>

#include <optional>

class SchedulerController;
class TimerWindows;
struct TimerSpec;

// The restore of unfinished timers at launch: the records that running timers left behind are offered
// to the user, and those still valid start again, each under the id it had.
namespace RestoreOffer {

// Asks whether to continue the timers, listed (answered "Yes" by itself after 60 seconds), then restores
// or deletes the records. "No" opens a new timer window once every record is deleted. The timers that
// fell due meanwhile are named with the time they were due; with only those, the user is told of them,
// their records are deleted and nothing else opens. Whether a window of Quillet's shows after it.
bool offer(const QList<SchedulerCache>& records, SchedulerController& registry, TimerWindows& windows);

// The records whose timers can run again, and those that fell due while Quillet was not running.
struct Partition
{
    QList<SchedulerCache> offered;
    QList<SchedulerCache> missed;
};
Partition partition(const QList<SchedulerCache>& records, const QDateTime& now);

// For people: "Shutdown at 23:00", "Sleep in 01:20:00" (the time left), "Restart every 00:10:00",
// "Shutdown daily at 23:00"; a missed one with the date and time it was due.
QString describe(const SchedulerCache& record, const QDateTime& now);
QString describeMissed(const SchedulerCache& record);

// Starts again each record that is still valid, its window shown: its record is replaced by the
// restored run's in one transaction. A timer whose program still runs waits for it again; one whose
// program ended meanwhile is told as missed. Deletes every other record; a store failure stops the
// walk and leaves the rest for the next launch.
void restore(const QList<SchedulerCache>& records, SchedulerController& registry, TimerWindows& windows);

// What a record's timer followed.
TimerSpec timerSpecOf(const SchedulerCache& record);

// When a record's timer runs next, or nothing when it cannot run again: a Relative or Absolute time
// that has passed, a Repeat of no length, a Daily with no selected day, a ProgramEnd whose program
// had not ended before the quit. A Repeat that missed runs goes on on its cadence.
std::optional<QDateTime> restoredExecuteAt(const SchedulerCache& record, const QDateTime& now);

} // namespace RestoreOffer
