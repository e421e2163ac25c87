/*
 * Parses the timer words of scripts and the command line into seconds, clock times and day sets.
 * Each failure comes back as an unexpected message built with tr and quoted. The helpers take only
 * ASCII digits and at most six of them, so no field overflows an int. length tries a plain number
 * first, then the colon form when the text has a colon, else the h/m/s units.
 */
#include "app/TimerArguments.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Six digits are more than any valid figure: longer ones would only overflow.
constexpr int longestNumber = 6;

// Translations are looked up under the context "TimerArguments", since these free functions have
// no class to supply one.
QString tr(const char* text)
{
    return QCoreApplication::translate("TimerArguments", text);
}

std::optional<int> number(const QString& digits)
{
    // Only the characters 0 to 9 pass, so a sign or a space never reaches toInt; the largest value
    // is 999999.
    if (digits.isEmpty() || digits.size() > longestNumber)
        return std::nullopt;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return digits.toInt();
}

std::optional<double> lengthOfUnits(const QString& text)
{
    // Each unit is optional but must come in the order h, m, s, in any case: "1h30m" gives 5400,
    // "45M" gives 2700 and "30m1h" fails. The pattern also matches the empty string, hence the
    // isEmpty test.
    static const QRegularExpression units(
        QStringLiteral("^(?:([0-9]{1,6})h)?(?:([0-9]{1,6})m)?(?:([0-9]{1,6})s)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = units.match(text);
    if (!match.hasMatch() || text.isEmpty())
        return std::nullopt;
    return match.captured(1).toInt() * 3600.0 + match.captured(2).toInt() * 60.0 + match.captured(3).toInt();
}

std::optional<double> lengthOfColons(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // Exactly three fields, with minutes and seconds two digits each: "01:30:00" gives 5400 and
    // "1:30:00" passes too, while "1:30" and "01:5:00" fail.
    if (parts.size() != 3 || parts[1].size() != 2 || parts[2].size() != 2)
        return std::nullopt;
    const std::optional<int> hours = number(parts[0]);
    const std::optional<int> minutes = number(parts[1]);
    const std::optional<int> seconds = number(parts[2]);
    // Minutes and seconds above 59 are refused; hours are bounded only later, by longestLength.
    if (!hours || !minutes || !seconds || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    return *hours * 3600.0 + *minutes * 60.0 + *seconds;
}

std::optional<TimerDaily> dayOf(const QString& name)
{
    for (TimerDaily day : allTimerDays) {
        const QString full = TimerArguments::dayName(day);
        // A full name or its first three letters, in any case: "Tue" and "TUESDAY" match, "tues"
        // does not.
        if (name.compare(full, Qt::CaseInsensitive) == 0
            || name.compare(full.left(3), Qt::CaseInsensitive) == 0)
            return day;
    }
    return std::nullopt;
}

} // namespace

Expected<double, QString> TimerArguments::length(const QString& text)
{
    // A bare number is seconds: "90" gives 90.
    std::optional<double> seconds = number(text);
    if (!seconds)
        seconds = text.contains(QLatin1Char(':')) ? lengthOfColons(text) : lengthOfUnits(text);
    if (!seconds)
        return unexpected(tr("%1 is not a length (such as 90, 45m, 1h30m or 01:30:00)").arg(quoted(text)));
    // Zero is refused, e.g. "0" or "0h0m"; none of the parsers produces a negative value.
    if (*seconds <= 0)
        return unexpected(tr("the length %1 is zero").arg(quoted(text)));
    // The bound is 86399 seconds, so "24:00:00" and "1440m" fail here.
    if (*seconds > longestLength)
        return unexpected(tr("the length %1 is longer than 23:59:59").arg(quoted(text)));
    return *seconds;
}

Expected<QTime, QString> TimerArguments::clockTime(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    const auto fail = [&] { return unexpected(tr("the time %1 is not a clock time").arg(quoted(text))); };
    // Two or three fields, with hours at most two digits: "9:05" and "23:00:00" pass, "123:00"
    // fails.
    if (parts.size() < 2 || parts.size() > 3 || parts[0].size() > 2)
        return fail();
    int fields[3] = { 0, 0, 0 };
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const std::optional<int> value = number(parts[i]);
        if (!value || (i > 0 && parts[i].size() != 2))
            return fail();
        fields[i] = *value;
    }
    // An hour above 23, or a minute or second above 59, gives an invalid QTime, so "24:00" fails
    // here; a missing seconds field stays 0.
    const QTime time(fields[0], fields[1], fields[2]);
    if (!time.isValid())
        return fail();
    return time;
}

Expected<TimerDays, QString> TimerArguments::days(const QString& text)
{
    TimerDays days;
    // Marks each day from `from` to `to` inclusive, wrapping from 6 to 0: (6, 0) marks two days,
    // (5, 1) marks four, and equal ends mark one.
    const auto select = [&](int from, int to) {
        for (int i = from;; i = (i + 1) % 7) {
            days[TimerDaily(i)] = true;
            if (i == to)
                break;
        }
    };
    // Items add up, so repeats and overlaps only mark a day again: "mon,mon-wed" gives three days.
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QString word = item.trimmed();
        if (word.compare(QLatin1String("weekdays"), Qt::CaseInsensitive) == 0) {
            select(1, 5);
            continue;
        }
        if (word.compare(QLatin1String("weekend"), Qt::CaseInsensitive) == 0) {
            select(6, 0);
            continue;
        }
        const QStringList range = word.split(QLatin1Char('-'));
        // More than one hyphen fails; a single name is a range of one day.
        const std::optional<TimerDaily> first = range.size() <= 2 ? dayOf(range.first()) : std::nullopt;
        const std::optional<TimerDaily> last = range.size() == 2 ? dayOf(range.last()) : first;
        if (!first || !last) {
            // An empty item, as in "mon,,tue" or an empty text, gets its own message.
            return unexpected(word.isEmpty()
                    ? tr("the day list %1 has an empty day").arg(quoted(text))
                    : tr("%1 is not a day (such as mon, monday or mon-fri)").arg(quoted(word)));
        }
        select(timerDailyIndex(*first), timerDailyIndex(*last));
    }
    return days;
}

QString TimerArguments::dayName(TimerDaily day)
{
    static const char* const names[]
        = { "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday" };
    return QString::fromLatin1(names[timerDailyIndex(day)]);
}

QString TimerArguments::quoted(const QString& input)
{
    // Longer input is cut to quotedLength code units and an ellipsis: a 300-character word becomes
    // its first 200 and "…".
    if (input.size() <= quotedLength)
        return input;
    // Not between the two halves of a character outside the basic plane.
    qsizetype cut = quotedLength;
    // If the cut would split a surrogate pair, it moves back one unit, leaving 199 units.
    if (input.at(cut - 1).isHighSurrogate())
        --cut;
    return input.left(cut) + QChar(0x2026);
}
