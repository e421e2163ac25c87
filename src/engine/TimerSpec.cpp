/*
 * Builds a TimerSpec from the time picker's value, filling either the countdown length or the
 * clock time, never both.
 */
#include "engine/TimerSpec.h"

#include "engine/ExecutionDate.h"

TimerSpec TimerSpec::picked(TimerMode mode, const QTime& picked, const TimerDays& days)
{
    TimerSpec timerSpec;
    timerSpec.mode = mode;
    timerSpec.days = days;
    // For a countdown mode clockTime stays empty; for any other mode length stays empty.
    if (isCountdownMode(mode))
        timerSpec.length = ExecutionDate::lengthOfPickedTime(picked);
    else
        timerSpec.clockTime = picked;
    return timerSpec;
}
