#pragma once

#include "persistence/Records.h"

#include <QDateTime>
#include <QList>

#include <optional>

class SchedulerController;

// The restore of unfinished timers at launch: the records that running timers left behind are offered
// to the user, and those still valid start again.
namespace RestoreOffer {

// Asks whether to continue the timers (answered "Yes" by itself after 60 seconds), then restores or
// deletes the records. "No" opens a new timer window once every record is deleted.
void offer(const QList<SchedulerCache>& records, SchedulerController& registry);

// Starts again each record that is still valid, and deletes every record once; a store failure stops
// the walk and leaves the rest for the next launch.
void restore(const QList<SchedulerCache>& records, SchedulerController& registry);

// When a record's timer runs next, or nothing when it cannot run again: a Relative or Absolute time
// that has passed, a Repeat that 1000 additions of its length do not bring past now, a Daily with no
// selected day.
std::optional<QDateTime> restoredExecuteAt(const SchedulerCache& record, const QDateTime& now);

} // namespace RestoreOffer
