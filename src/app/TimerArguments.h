#pragma once

#include "persistence/TimerDaily.h"
#include "platform/Expected.h"

#include <QString>
#include <QTime>

// The words that scripts and the command line use for a timer's time: lengths ("90", "45m", "1h30m",
// "01:30:00"), clock times ("23:00", "23:00:00") and day lists ("mon,tue,wed", "mon-fri",
// "weekdays"). Each error is a sentence for people, naming what was wrong.
namespace TimerArguments {

// The longest length the timer window can set.
inline constexpr double longestLength = 23 * 3600 + 59 * 60 + 59;

// Seconds, from one second to longestLength.
Expected<double, QString> length(const QString& text);
Expected<QTime, QString> clockTime(const QString& text);
// Names (full or first three letters, any case) and ranges, separated by commas; at least one day.
Expected<TimerDays, QString> days(const QString& text);
// "sunday" … "saturday".
QString dayName(TimerDaily day);

// What an error message quotes of a word it was given: at most quotedLength characters, then "…". A
// reply that echoes a megabyte back would cost its caller as much.
inline constexpr int quotedLength = 200;
QString quoted(const QString& input);

} // namespace TimerArguments
