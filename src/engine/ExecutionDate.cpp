/*
 * Works out run dates for the timer modes. `next` picks the rule by mode and hands off to the
 * countdown, absolute, daily, dailyAfter and repeatAfter helpers. Both daily helpers check the
 * selection through `weekdayIndex`, which numbers days 0 to 6 from Sunday. No state is kept
 * between calls.
 */
#include "engine/ExecutionDate.h"

#include "engine/TimerSpec.h"

#include <cmath>

namespace {

bool selected(const TimerDays& days, int index)
{
    // The index is cast straight to TimerDaily, so weekdayIndex's numbering has to match that
    // enum's values.
    return isSelected(days, static_cast<TimerDaily>(index));
}

// A date that a clock change skips gives no date rather than a shifted one.
std::optional<QDateTime> validDate(const QDateTime& date)
{
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

double ExecutionDate::lengthOfPickedTime(const QTime& picked)
{
    // 01:30:15 gives 5415 seconds; milliseconds are dropped.
    return picked.hour() * 3600.0 + picked.minute() * 60.0 + picked.second();
}

QDateTime ExecutionDate::countdown(double length, const QDateTime& now)
{
    // The length is rounded to whole milliseconds: 1.5 gives 1500.
    return now.addMSecs(std::llround(length * 1000.0));
}

std::optional<QDateTime> ExecutionDate::absolute(const QDateTime& picked, const QDateTime& now)
{
    // Strictly later: a picked time equal to now moves to the next day.
    if (picked > now)
        return picked;
    return validDate(picked.addDays(1));
}

std::optional<QDateTime> ExecutionDate::dailyAfter(
    const TimerDays& days, const QTime& clockTime, const QDateTime& after)
{
    // Eight days: the same weekday a week on, when it is the only one selected and today's time passed.
    for (int ahead = 0; ahead <= 7; ++ahead) {
        // Candidates that are invalid, not later than `after`, or not selected are skipped. With
        // only Monday selected at 09:00, a run due Monday 09:00 gets ahead 0 (not later) and then
        // ahead 7, the next Monday.
        const QDateTime candidate(after.date().addDays(ahead), clockTime);
        if (candidate.isValid() && candidate > after && selected(days, weekdayIndex(candidate.date())))
            return candidate;
    }
    return std::nullopt;
}

std::optional<QDateTime> ExecutionDate::repeatAfter(
    const QDateTime& previous, double length, const QDateTime& now)
{
    // A length that rounds to zero or below has no cadence.
    const qint64 step = std::llround(length * 1000.0);
    if (step <= 0)
        return std::nullopt;
    // Previous 10:00, length 600 s, now 10:25: behind is 1500000 ms, 1500000 / 600000 = 2, and (2
    // + 1) × 600000 gives 10:30. A `now` before `previous` counts as 0 behind, which gives
    // previous plus one step.
    const qint64 behind = std::max<qint64>(0, previous.msecsTo(now));
    return previous.addMSecs((behind / step + 1) * step);
}

int ExecutionDate::weekdayIndex(const QDate& date)
{
    // Qt numbers Monday 1 to Sunday 7; % 7 turns Sunday into 0.
    return date.dayOfWeek() % 7;
}

std::optional<QDateTime> ExecutionDate::daily(
    const TimerDays& days, const QTime& pickedClockTime, const QDateTime& now)
{
    const QDateTime today(now.date(), pickedClockTime);
    const int weekday = weekdayIndex(now.date());

    std::optional<int> found;
    // Today counts only while now is before today's clock time.
    for (int i = 0; i < 7 && !found; ++i) {
        const int day = (weekday + i) % 7;
        if (selected(days, day) && (i > 0 || now < today))
            found = day;
    }
    // Only today is selected and its time has passed: it runs on the same weekday a week on.
    if (!found && selected(days, weekday))
        found = weekday;
    if (!found)
        return std::nullopt;

    // The double modulo keeps the result from 0 to 6. From Friday (5) to Monday (1): (1 − 5) % 7 =
    // −4, and +7 gives 3.
    int ahead = ((*found - weekday) % 7 + 7) % 7;
    if (ahead == 0 && now > today)
        ahead = 7;
    return validDate(today.addDays(ahead));
}

std::optional<QDateTime> ExecutionDate::next(
    const TimerSpec& timerSpec, const QDateTime& now, const std::optional<QDateTime>& after)
{
    switch (timerSpec.mode) {
    case TimerMode::Relative:
        // Relative runs once, so after a run there is no next date.
        if (after || !timerSpec.length)
            return std::nullopt;
        return countdown(*timerSpec.length, now);
    case TimerMode::Repeat:
        if (!timerSpec.length)
            return std::nullopt;
        if (after)
            return repeatAfter(*after, *timerSpec.length, now);
        return countdown(*timerSpec.length, now);
    case TimerMode::Absolute:
        if (after || !timerSpec.clockTime)
            return std::nullopt;
        // Today at the clock time; `absolute` moves it to the next day once that time has passed.
        return absolute(QDateTime(now.date(), *timerSpec.clockTime), now);
    case TimerMode::Daily:
        if (!timerSpec.clockTime)
            return std::nullopt;
        // Counting from the later of `after` and now means a missed run is not repeated.
        if (after)
            return dailyAfter(timerSpec.days, *timerSpec.clockTime, std::max(*after, now));
        return daily(timerSpec.days, *timerSpec.clockTime, now);
    case TimerMode::ProgramEnd:
        // Its run comes when its program ends, not at a date.
        return std::nullopt;
    }
    return std::nullopt;
}
