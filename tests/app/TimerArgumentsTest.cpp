/*
 * Tests the parsers that turn command text into a timer length in seconds, a clock time and a set
 * of days. Each parser returns a value-or-error result, read through hasValue(), dereference and
 * error(). Each table pairs an input with its expected value, or with no value for a refusal.
 */
#include "app/TimerArguments.h"

#include <gtest/gtest.h>

namespace {

// Returns the days switched on, in the order TimerDays iterates them; the expected lists show this
// as week order beginning with Sunday, e.g. "Monday,SUN" gives sunday, monday.
std::vector<TimerDaily> selected(const TimerDays& days)
{
    std::vector<TimerDaily> chosen;
    for (const auto& [day, on] : days) {
        if (on)
            chosen.push_back(day);
    }
    return chosen;
}

TEST(TimerArguments, Lengths)
{
    const struct
    {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {
        { "90", 90 }, { "45m", 2700 }, { "1h30m", 5400 }, { "1H30M", 5400 }, { "2h5s", 7205 }, { "10s", 10 },
        { "01:30:00", 5400 }, { "0:00:01", 1 }, { "23:59:59", 86399 }, { "86399", 86399 },
        { "", std::nullopt }, { "0", std::nullopt }, // no time
        { "0h0m", std::nullopt }, { "24h", std::nullopt }, // longer than the window can set
        { "86400", std::nullopt }, { "1:30", std::nullopt }, // an hour and a half, or a minute and a half
        { "01:60:00", std::nullopt }, { "01:5:00", std::nullopt }, { "30m1h", std::nullopt },
        { "1h 30m", std::nullopt }, { "-5", std::nullopt }, { "5x", std::nullopt }, { "1.5h", std::nullopt },
        { "99999999999999999999", std::nullopt }, { "\xd9\xa3m", std::nullopt }, // an Arabic-Indic three
    };
    // Accepted lengths are bare seconds, h/m/s units in that order in either case with no spaces,
    // or h:mm:ss with two-digit minutes and seconds. The result must be above zero and below
    // 86400, so 23:59:59 gives 86399 and 24h is refused.
    for (const auto& c : cases) {
        const auto parsed = TimerArguments::length(QString::fromUtf8(c.text));
        ASSERT_EQ(parsed.hasValue(), c.seconds.has_value()) << c.text;
        if (c.seconds) {
            EXPECT_EQ(*parsed, *c.seconds) << c.text;
        } else {
            // A refusal quotes the rejected text in its message.
            EXPECT_TRUE(parsed.error().contains(QString::fromUtf8(c.text))) << qPrintable(parsed.error());
        }
    }
}

TEST(TimerArguments, ClockTimes)
{
    const struct
    {
        const char* text;
        QTime time;
    } cases[] = {
        { "23:00", QTime(23, 0) },
        { "7:05", QTime(7, 5) },
        { "00:00:00", QTime(0, 0) },
        { "23:59:59", QTime(23, 59, 59) },
        { "25:00", {} },
        { "23:60", {} },
        { "23:00:60", {} },
        { "23", {} },
        { "23:0", {} },
        { "123:00", {} },
        { "23:00:00:00", {} },
        { "-1:00", {} },
        { "", {} },
    };
    // Clock times take one- or two-digit hours from 0 to 23, two-digit minutes and optional
    // seconds from 0 to 59. A lone hour, a three-digit hour or a fourth part is refused.
    for (const auto& c : cases) {
        const auto parsed = TimerArguments::clockTime(QString::fromLatin1(c.text));
        ASSERT_EQ(parsed.hasValue(), c.time.isValid()) << c.text;
        if (c.time.isValid()) {
            EXPECT_EQ(*parsed, c.time) << c.text;
        }
    }
    // Pins the exact wording of a refusal, the same wording the bus returns for an Absolute start.
    EXPECT_EQ(TimerArguments::clockTime(QStringLiteral("25:00")).error(),
        QStringLiteral("the time 25:00 is not a clock time"));
}

TEST(TimerArguments, DayLists)
{
    using enum TimerDaily;
    const struct
    {
        const char* text;
        std::optional<std::vector<TimerDaily>> days; // in week order
    } cases[] = {
        { "mon,tue,wed,thu,fri", std::vector<TimerDaily>({ monday, tuesday, wednesday, thursday, friday }) },
        { "Monday,SUN", std::vector<TimerDaily>({ sunday, monday }) },
        { "mon-fri", std::vector<TimerDaily>({ monday, tuesday, wednesday, thursday, friday }) },
        { "fri-mon", std::vector<TimerDaily>({ sunday, monday, friday, saturday }) },
        { "weekdays", std::vector<TimerDaily>({ monday, tuesday, wednesday, thursday, friday }) },
        { "weekend, wed", std::vector<TimerDaily>({ sunday, wednesday, saturday }) },
        { "sat,sat", std::vector<TimerDaily>({ saturday }) },
        { "", std::nullopt },
        { "mon,,tue", std::nullopt },
        { "mo", std::nullopt },
        { "monday-", std::nullopt },
        { "mon-tue-wed", std::nullopt },
        { "funday", std::nullopt },
    };
    // Accepts full or three-letter day names in any case, separated by commas with optional
    // spaces, ranges that wrap past Saturday as fri-mon does, and the words weekdays and weekend.
    // Duplicates merge; empty items, two-letter names, open or chained ranges and unknown words
    // are refused.
    for (const auto& c : cases) {
        const auto parsed = TimerArguments::days(QString::fromLatin1(c.text));
        ASSERT_EQ(parsed.hasValue(), c.days.has_value()) << c.text;
        if (c.days) {
            EXPECT_EQ(selected(*parsed), *c.days) << c.text;
        }
    }
}

} // namespace
