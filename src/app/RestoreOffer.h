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

// Asks whether to continue the timers (answered "Yes" by itself after 60 seconds), then restores or
// deletes the records. "No" opens a new timer window once every record is deleted.
void offer(const QList<SchedulerCache>& records, SchedulerController& registry, TimerWindows& windows);

// Starts again each record that is still valid, its window shown: its record is replaced by the
// restored run's in one transaction. A timer whose program still runs waits for it again; one whose
// program ended meanwhile is told as missed. Deletes every other record; a store failure stops the
// walk and leaves the rest for the next launch.
void restore(const QList<SchedulerCache>& records, SchedulerController& registry, TimerWindows& windows);

// What a record's timer followed.
TimerSpec specOf(const SchedulerCache& record);

// When a record's timer runs next, or nothing when it cannot run again: a Relative or Absolute time
// that has passed, a Repeat of no length, a Daily with no selected day, a ProgramEnd whose program
// had not ended before the quit. A Repeat that missed runs goes on on its cadence.
std::optional<QDateTime> restoredExecuteAt(const SchedulerCache& record, const QDateTime& now);

} // namespace RestoreOffer
