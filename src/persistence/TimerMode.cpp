/*
 * Converts stored and positional mode numbers back to TimerMode and names each mode.
 */
#include "persistence/TimerMode.h"

std::optional<TimerMode> timerModeFromPosition(int position)
{
    // ProgramEnd, the last enumerator, bounds the range, so a mode declared after it is rejected
    // here until the bound changes.
    if (position < 0 || position > timerModePosition(TimerMode::ProgramEnd))
        return std::nullopt;
    return static_cast<TimerMode>(position);
}

std::optional<TimerMode> timerModeFromRawValue(int rawValue)
{
    // Raw 1 gives position 0, Relative; raw 0 gives -1 and nothing.
    return timerModeFromPosition(rawValue - 1);
}

QString timerModeCaseName(TimerMode mode)
{
    switch (mode) {
    case TimerMode::Relative:
        return QStringLiteral("Relative");
    case TimerMode::Absolute:
        return QStringLiteral("Absolute");
    case TimerMode::Repeat:
        return QStringLiteral("Repeat");
    case TimerMode::Daily:
        return QStringLiteral("Daily");
    case TimerMode::ProgramEnd:
        return QStringLiteral("ProgramEnd");
    }
    // Reached only for a value outside the enumerators.
    return {};
}
