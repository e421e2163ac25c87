#pragma once

#include "persistence/ActionsList.h"
#include "persistence/TimerMode.h"
#include "platform/RunLoop.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class Scheduler;
struct Prefabs;
struct StoreError;

// Told of every registration; nothing in Quillet sets one.
class TimerControllerDelegate
{
public:
    virtual ~TimerControllerDelegate();
    virtual void timerControllerDidAddScheduler(const std::shared_ptr<Scheduler>& scheduler) = 0;
};

// Follows the timers, for those that show or report them. Each timer operation ends with one
// schedulerDidChange, after the events of its runs; an operation of the registry itself (a timer made,
// one whose window closed) with one registryDidChange.
class SchedulerObserver
{
public:
    virtual ~SchedulerObserver();
    virtual void schedulerDidChange(const Scheduler&) { }
    virtual void registryDidChange() { }
    // A run was armed: the timer started, went on with its next run, or its run moved.
    virtual void schedulerDidStart(const Scheduler&) { }
    virtual void schedulerDidExecute(const Scheduler&) { }
    // The timer stopped running; `user`: by the user's stop.
    virtual void schedulerDidStop(const Scheduler&, bool /*user*/) { }
    // The user asked to see the timer, e.g. by a click on its warning.
    virtual void schedulerWantsShowing(const std::shared_ptr<Scheduler>&) { }
};

// The one registry of timers, by id. It makes timers, closes out those whose windows close, and, while
// a timer runs, once a second executes the running timers that are due. It knows no window: the rooms
// above show the timers.
class SchedulerController
{
public:
    using Schedulers = std::map<QString, std::shared_ptr<Scheduler>>;

    SchedulerController();
    ~SchedulerController();
    SchedulerController(const SchedulerController&) = delete;
    SchedulerController& operator=(const SchedulerController&) = delete;

    const Schedulers& schedulers() const { return m_schedulers; }
    Schedulers runningSchedulers() const;
    Schedulers pausedSchedulers() const;
    std::shared_ptr<Scheduler> scheduler(const QString& id) const;

    // A new timer, registered and stopped, with the mode and action given; `id` for a timer brought back
    // from its record (nothing when a timer has that id already).
    std::shared_ptr<Scheduler> createScheduler(std::optional<TimerMode> mode = std::nullopt,
        std::optional<ActionsList> action = std::nullopt, const QString& id = {});
    // Starts a preset at once, without a window. A preset that cannot start leaves no timer behind.
    std::shared_ptr<Scheduler> startPrefabTimer(const Prefabs& prefab);

    // The execution check: runs every running timer that is due within the next second. A run more than
    // a minute late (the computer slept, or the process was stopped) is missed instead: its action does
    // not run at a moment the user did not choose, the user is told, and a Repeat or Daily timer goes on
    // with its next run.
    void executeNeededTimers();

    // How late a run may still be: a busy machine is late by seconds, a suspended one by hours.
    static constexpr double missedRunAfter = 60.0;
    // What the user is told of a run that was missed, wherever it is found missed.
    static QString missedRunText(const QString& actionName);
    void stopAllTimers();
    // The window of `scheduler` is closing: a timer that is not running leaves the registry.
    void windowWillClose(const std::shared_ptr<Scheduler>& scheduler);
    void removeTimerWithId(const QString& id);

    TimerControllerDelegate* delegate = nullptr;
    void addObserver(SchedulerObserver* observer);
    void removeObserver(SchedulerObserver* observer);

    // From the timers, inside their operations.
    void insert(const std::shared_ptr<Scheduler>& scheduler);
    void erase(const QString& id);
    // From a timer whose record could not be written or deleted: the user is told, at most once a
    // minute, that Quillet cannot save its timers.
    void recordNotSaved(const StoreError& error);
    static constexpr double notSavedNoticeInterval = 60.0;

    // From the timers, when an operation has completed.
    void schedulerDidChange(const Scheduler& scheduler);
    void schedulerDidStart(const Scheduler& scheduler);
    void schedulerDidExecute(const Scheduler& scheduler);
    void schedulerDidStop(const Scheduler& scheduler, bool user);
    void schedulerWantsShowing(const std::shared_ptr<Scheduler>& scheduler);

private:
    void execute(Scheduler& scheduler);
    void miss(Scheduler& scheduler);
    void registryDidChange();
    template<typename Call> void tellObservers(Call call);
    // The check runs only while a timer runs with a date, so that an idle Quillet does not wake.
    void updateCheckTimer();

    Schedulers m_schedulers;
    std::unique_ptr<RunLoopTimer> m_checkTimer;
    std::vector<SchedulerObserver*> m_observers;
    std::vector<std::weak_ptr<Scheduler>> m_made;
    std::optional<QDateTime> m_notSavedToldAt;
};
