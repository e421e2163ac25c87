// Reads arbitrary bytes as a length, a clock time and a day list. Whatever is accepted must be in
// range, and a length must read the same when written back in each of its forms.
#include "app/TimerArguments.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& input)
{
    std::fprintf(stderr, "%s\n--- input\n%s\n", what, input.toUtf8().constData());
    std::abort();
}

// Only whole seconds from 1 to longestLength are valid. The value must read back the same from a
// plain count, from HH:MM:SS with unbounded hours, and from units. For example, 3725 gives "3725",
// "01:02:05" and "1h2m5s".
void checkLength(const QString& input)
{
    const auto length = TimerArguments::length(input);
    if (!length)
        return;
    const double seconds = *length;
    // Comparing with the value truncated through qint64 rejects any fractional part.
    if (seconds < 1 || seconds > TimerArguments::longestLength || seconds != double(qint64(seconds)))
        fail("a length out of range", input);
    const qint64 whole = qint64(seconds);
    const QString colons = QStringLiteral("%1:%2:%3")
                               .arg(whole / 3600, 2, 10, QLatin1Char('0'))
                               .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
                               .arg(whole % 60, 2, 10, QLatin1Char('0'));
    const QString units = QStringLiteral("%1h%2m%3s").arg(whole / 3600).arg(whole / 60 % 60).arg(whole % 60);
    for (const QString& form : { QString::number(whole), colons, units }) {
        const auto again = TimerArguments::length(form);
        if (!again || *again != seconds)
            fail("a length that does not read back", input);
    }
}

void checkClockTime(const QString& input)
{
    const auto time = TimerArguments::clockTime(input);
    if (time && (!time->isValid() || time->msec() != 0))
        fail("an invalid clock time", input);
    // The msec check above means the 24-hour HH:mm:ss form loses nothing, so reading it back must
    // give the same time.
    if (time && TimerArguments::clockTime(time->toString(QStringLiteral("HH:mm:ss"))).value() != *time)
        fail("a clock time that does not read back", input);
}

void checkDays(const QString& input)
{
    const auto days = TimerArguments::days(input);
    if (!days)
        return;
    int selected = 0;
    for (const auto& [day, on] : *days)
        selected += on;
    // One to seven days must be switched on, in a list of no more than seven entries.
    if (selected < 1 || selected > 7 || days->size() > 7)
        fail("a day list without days", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // The same input is tried as all three kinds, each check independent of the others.
    checkLength(input);
    checkClockTime(input);
    checkDays(input);
    return 0;
}
