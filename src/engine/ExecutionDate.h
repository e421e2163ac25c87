#pragma once

#include "persistence/TimerDaily.h"

#include <QDateTime>

#include <optional>

struct TimerSpec;

// The execution-date rules of the four timer modes. All calendar work is Gregorian in the machine's
// time zone.
namespace ExecutionDate {

// The one rule every caller goes through. Without `after`: the first run of a timer started at `now`.
// After a run due at `after`: the run that follows it, later than both `after` and `now` (a Repeat on
// its cadence, a Daily on its next selected day at its clock time; Relative and Absolute run once).
// Nothing when the `TimerSpec` gives no date: no length, no clock time, no selected day.
std::optional<QDateTime> next(
    const TimerSpec& timerSpec, const QDateTime& now, const std::optional<QDateTime>& after = std::nullopt);

// The picked time of day read as a duration: hours × 3600 + minutes × 60 + seconds.
double lengthOfPickedTime(const QTime& picked);

// Relative and Repeat: now + length.
QDateTime countdown(double length, const QDateTime& now);

// Absolute: the picked date when it is later than now, otherwise the next calendar day at that time.
std::optional<QDateTime> absolute(const QDateTime& picked, const QDateTime& now);

// Daily: the next selected day at the picked clock time; today counts only while its time is ahead.
// Nothing when no day is selected. Days missing from the map count as not selected.
std::optional<QDateTime> daily(const TimerDays& days, const QTime& pickedClockTime, const QDateTime& now);

// After a run: the first selected day at the clock time that is strictly later than `after`, so that a
// run never follows itself. Nothing when no day is selected.
std::optional<QDateTime> dailyAfter(const TimerDays& days, const QTime& clockTime, const QDateTime& after);

// After a run: the run's date plus the length as many times as it takes to be later than now, so that
// a Repeat timer keeps its cadence also after a run it missed. Nothing for a length of no time.
std::optional<QDateTime> repeatAfter(const QDateTime& previous, double length, const QDateTime& now);

// 0 for sunday … 6 for saturday.
int weekdayIndex(const QDate& date);

} // namespace ExecutionDate
