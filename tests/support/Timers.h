#pragma once

#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "engine/TimerSpec.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The `TimerSpec`s the Start button builds: a countdown's length, a clock time with its days.
inline TimerSpec countdownSpec(TimerMode mode, double length)
{
    TimerSpec timerSpec;
    timerSpec.mode = mode;
    timerSpec.length = length;
    return timerSpec;
}

inline TimerSpec clockSpec(TimerMode mode, const QTime& time, const TimerDays& days = defaultTimerDays())
{
    TimerSpec timerSpec;
    timerSpec.mode = mode;
    timerSpec.clockTime = time;
    timerSpec.days = days;
    return timerSpec;
}

// What the program list builds: the process to wait for.
inline TimerSpec programSpec(const ProcessIdentity& identity, const QString& name)
{
    TimerSpec timerSpec;
    timerSpec.mode = TimerMode::ProgramEnd;
    timerSpec.program = WatchedProgram { identity, name };
    return timerSpec;
}

// A timer made by the registry and started with `timerSpec` (at `at` for a run brought back).
inline std::shared_ptr<Scheduler> startTimer(SchedulerController& registry, const TimerSpec& timerSpec,
    const ActionsList& action = ActionsList::Sleep(), const std::optional<QDateTime>& at = std::nullopt)
{
    std::shared_ptr<Scheduler> timer = registry.createScheduler(timerSpec.mode, action);
    EXPECT_TRUE(timer->start(timerSpec, at).hasValue());
    return timer;
}
