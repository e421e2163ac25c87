#pragma once

#include "persistence/ActionsList.h"
#include "persistence/TimerMode.h"
#include "platform/RunLoop.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Scheduler;
struct Prefabs;

// Told of every registration; nothing in Quillet sets one.
class TimerControllerDelegate
{
public:
    virtual ~TimerControllerDelegate();
    virtual void timerControllerDidAddScheduler(const std::shared_ptr<Scheduler>& scheduler) = 0;
};

// Told of every run's start, execution and end, whichever part caused them: for those that follow the
// timers without a window of their own.
class SchedulerObserver
{
public:
    virtual ~SchedulerObserver();
    virtual void schedulerDidStart(const Scheduler& scheduler) = 0;
    virtual void schedulerDidExecute(const Scheduler& scheduler) = 0;
    // A final stop; `user` is false for the stop that ends a run for its re-arm under a new id.
    virtual void schedulerDidStop(const QString& id, bool user) = 0;
};

// The one registry of timers, by id. It makes timers, closes out those whose windows close, and, while
// a timer runs, once a second executes the running timers that are due.
class SchedulerController
{
public:
    using Schedulers = std::map<QString, std::shared_ptr<Scheduler>>;

    // Becomes the shared registry while it lives.
    SchedulerController();
    ~SchedulerController();
    SchedulerController(const SchedulerController&) = delete;
    SchedulerController& operator=(const SchedulerController&) = delete;

    static SchedulerController* shared();

    const Schedulers& schedulers() const { return m_schedulers; }
    void setSchedulers(Schedulers schedulers) { m_schedulers = std::move(schedulers); }
    Schedulers runningSchedulers() const;
    Schedulers pausedSchedulers() const;

    void addTimerWithScheduler(const std::shared_ptr<Scheduler>& scheduler);
    void removeTimerWithId(const QString& id);

    std::shared_ptr<Scheduler> createScheduler(std::optional<TimerMode> mode,
        std::optional<QDateTime> startedAt, std::optional<QDateTime> executeAt,
        std::optional<ActionsList> action, bool show, bool start, std::optional<double> length);

    // The new-timer commands: a shown, stopped timer of the mode.
    std::shared_ptr<Scheduler> newTimer();
    std::shared_ptr<Scheduler> newRepeatableTimer();
    std::shared_ptr<Scheduler> newAbsoluteTimer();
    std::shared_ptr<Scheduler> newDailyTimer();

    // Starts a preset at once, without showing its window.
    std::shared_ptr<Scheduler> startPrefabTimer(const Prefabs& prefab);

    // The execution check: runs every running timer that is due within the next second. A run more than
    // a minute late (the computer slept, or the process was stopped) is missed instead: its action does
    // not run at a moment the user did not choose, the user is told, and a Repeat or Daily timer goes on
    // with its next run.
    void executeNeededTimers();

    // How late a run may still be: a busy machine is late by seconds, a suspended one by hours.
    static constexpr double missedRunAfter = 60.0;
    void stopAllTimers();
    // The window of `scheduler` is closing: a timer that is not running leaves the registry.
    void windowWillClose(const std::shared_ptr<Scheduler>& scheduler);

    TimerControllerDelegate* delegate = nullptr;
    void addObserver(SchedulerObserver* observer);
    void removeObserver(SchedulerObserver* observer);
    // From the timers: what the observers are told.
    void schedulerDidStart(const Scheduler& scheduler);
    void schedulerDidStop(const QString& id, bool user);
    // Called after every registration and removal; the program uses it to end when nothing is left.
    std::function<void()> registryChanged;

private:
    std::shared_ptr<Scheduler> newTimerOfMode(std::optional<TimerMode> mode);
    void execute(Scheduler& scheduler);
    void miss(Scheduler& scheduler);
    // The check runs only while a timer runs, so that an idle Quillet does not wake.
    void updateCheckTimer();

    Schedulers m_schedulers;
    std::unique_ptr<RunLoopTimer> m_checkTimer;
    std::vector<SchedulerObserver*> m_observers;
};
