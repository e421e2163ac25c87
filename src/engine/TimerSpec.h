#pragma once

#include "persistence/TimerDaily.h"
#include "persistence/TimerMode.h"
#include "persistence/WatchedProgram.h"

#include <QTime>

#include <optional>

// What a timer's runs follow: its mode, the length of a countdown, the clock time of a clock-time
// mode, the days of a Daily timer and the program a ProgramEnd timer waits for. Every way of starting a timer
// (its window's Start button, the bus, the restore, a preset) builds one, and the timer takes its dates from
// it alone.
struct TimerSpec
{
    TimerMode mode = TimerMode::Relative;
    // Seconds: the countdown of Relative and Repeat.
    std::optional<double> length;
    // The time of day of Absolute and Daily.
    std::optional<QTime> clockTime;
    TimerDays days = defaultTimerDays();
    // The process whose end brings the run of ProgramEnd.
    std::optional<WatchedProgram> program;

    // The time picker's value read for `mode`: a duration for the countdown modes, a clock time for
    // the others.
    static TimerSpec picked(TimerMode mode, const QTime& picked, const TimerDays& days = defaultTimerDays());

    friend bool operator==(const TimerSpec&, const TimerSpec&) = default;
};
