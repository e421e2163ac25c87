#include "BenchPlatform.h"
#include "StoreFault.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "platform/Clock.h"
#include "platform/DefaultsKeys.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

TimerSpec countdown(double length)
{
    TimerSpec timerSpec;
    timerSpec.length = length;
    return timerSpec;
}

// The once-a-second check with 10,000 running timers of which none is due: the cost that every second
// of Quillet's life pays.
void ExecutionCheckPass(benchmark::State& state)
{
    BenchPlatform platform;
    SchedulerController registry;
    {
        // The cache records are not what is measured; a refused write makes the set-up quick.
        ScopedStoreFault noRecords(ScopedStoreFault::Kind::Write);
        for (int i = 0; i < state.range(0); ++i)
            (void)registry.createScheduler(TimerMode::Relative, ActionsList::Sleep())
                ->start(countdown(3600 + i));
    }
    if (int(registry.runningSchedulers().size()) != state.range(0))
        state.SkipWithError("the timers did not start");
    for (auto _ : state)
        registry.executeNeededTimers();
}
BENCHMARK(ExecutionCheckPass)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Start and stop of one timer with its durable cache record written and deleted.
void ScheduleAndStop(benchmark::State& state)
{
    BenchPlatform platform;
    SchedulerController registry;
    auto timer = registry.createScheduler(TimerMode::Relative, ActionsList::Sleep());
    for (auto _ : state) {
        if (!timer->start(countdown(600)))
            state.SkipWithError("start failed");
        timer->stopWithUser(true);
    }
}
BENCHMARK(ScheduleAndStop)->Unit(benchmark::kMillisecond);

#ifdef QUILLET_FAKE_SERVICES
// The same against the real inhibitor and notification backends, on a desktop whose services answer
// half a second late: no step may wait for them. The event loop turns between the iterations, as the
// program's would, and takes in the answers that have come. A fixed count of iterations, enough for
// the first answers to come in; each holds a logind lock until its release a minute after the stop.
void ScheduleAndStopWithSlowDesktop(benchmark::State& state)
{
    SlowDesktop desktop(500);
    if (!desktop.ready()) {
        state.SkipWithError("the fake desktop did not start");
        return;
    }
    BenchPlatform platform(&desktop);
    Platform::defaults().set(DefaultsKeys::preventDisplaySleep, true);
    SchedulerController registry;
    auto timer = registry.createScheduler(TimerMode::Relative, ActionsList::Sleep());
    // Once before measuring, so that the bus has told which services there are.
    (void)timer->start(countdown(600));
    timer->stopWithUser(true);
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();

    for (auto _ : state) {
        if (!timer->start(countdown(600)))
            state.SkipWithError("start failed");
        timer->stopWithUser(true);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(ScheduleAndStopWithSlowDesktop)->Iterations(500)->Unit(benchmark::kMillisecond);
#endif

} // namespace
