/*
 * Formats a number of seconds as signed hours, minutes and seconds, with the hours not wrapped at
 * a day.
 */
#include "platform/DateComponentsFormatter.h"

#include <cmath>
#include <cstdint>

std::optional<QString> DateComponentsFormatter::stringFromTimeIntervalWithFormat(
    unsigned, double interval) const
{
    // Beyond this the number of hours no longer fits in a 64-bit integer of seconds.
    if (!std::isfinite(interval) || std::fabs(interval) > 9.0e15)
        return std::nullopt;

    // Rounded to the nearest second first: 59.5 becomes 60 and gives "00:01:00".
    const std::int64_t total = std::llround(interval);
    // The sign is set aside and the digits are built from the magnitude.
    const std::uint64_t magnitude = total < 0 ? std::uint64_t(-total) : std::uint64_t(total);
    // Hours keep counting past 24: 93600 seconds give "26:00:00".
    const std::uint64_t hours = magnitude / 3600;
    const std::uint64_t minutes = magnitude / 60 % 60;
    const std::uint64_t seconds = magnitude % 60;
    return QStringLiteral("%1%2:%3:%4")
        .arg(total < 0 ? QStringLiteral("-") : QString())
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

QString DateComponentsFormatter::durationText(double seconds)
{
    // A non-finite interval ends as an empty text.
    return DateComponentsFormatter()
        .stringFromTimeIntervalWithFormat(Hour | Minute | Second, seconds)
        .value_or(QString());
}
