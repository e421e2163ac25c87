/*
 * Converts raw weekday numbers and answers questions about a Daily timer's day map.
 */
#include "persistence/TimerDaily.h"

#include <algorithm>

std::optional<TimerDaily> timerDailyFromRawValue(int rawValue)
{
    if (rawValue < 1 || rawValue > 7)
        return std::nullopt;
    // Raw 1 is sunday (index 0), raw 7 is saturday.
    return static_cast<TimerDaily>(rawValue - 1);
}

bool isSelected(const TimerDays& days, TimerDaily day)
{
    // A day mapped to false counts as unselected, as does a missing one, so an empty map is never
    // every day.
    const auto found = days.find(day);
    return found != days.end() && found->second;
}

bool isEveryDay(const TimerDays& days)
{
    return std::all_of(std::begin(allTimerDays), std::end(allTimerDays),
        [&days](TimerDaily day) { return isSelected(days, day); });
}

TimerDays defaultTimerDays()
{
    TimerDays days;
    for (TimerDaily day : allTimerDays)
        days[day] = true;
    return days;
}
