#pragma once

#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "engine/TimerSpec.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The specs the Start button builds: a countdown's length, a clock time with its days.
inline TimerSpec countdownSpec(TimerMode mode, double length)
{
    TimerSpec spec;
    spec.mode = mode;
    spec.length = length;
    return spec;
}

inline TimerSpec clockSpec(TimerMode mode, const QTime& time, const TimerDays& days = defaultTimerDays())
{
    TimerSpec spec;
    spec.mode = mode;
    spec.clockTime = time;
    spec.days = days;
    return spec;
}

// What the program list builds: the process to wait for.
inline TimerSpec programSpec(const ProcessIdentity& identity, const QString& name)
{
    TimerSpec spec;
    spec.mode = TimerMode::ProgramEnd;
    spec.program = WatchedProgram { identity, name };
    return spec;
}

// A timer made by the registry and started with `spec` (at `at` for a run brought back).
inline std::shared_ptr<Scheduler> startTimer(SchedulerController& registry, const TimerSpec& spec,
    const ActionsList& action = ActionsList::Sleep(), const std::optional<QDateTime>& at = std::nullopt)
{
    std::shared_ptr<Scheduler> timer = registry.createScheduler(spec.mode, action);
    EXPECT_TRUE(timer->start(spec, at).hasValue());
    return timer;
}
