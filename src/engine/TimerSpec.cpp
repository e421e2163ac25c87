#include "engine/TimerSpec.h"

#include "engine/ExecutionDate.h"

TimerSpec TimerSpec::picked(TimerMode mode, const QTime& picked, const TimerDays& days)
{
    TimerSpec spec;
    spec.mode = mode;
    spec.days = days;
    if (isCountdownMode(mode))
        spec.length = ExecutionDate::lengthOfPickedTime(picked);
    else
        spec.clockTime = picked;
    return spec;
}
