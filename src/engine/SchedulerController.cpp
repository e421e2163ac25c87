/*
 * Keeps the timers by id, plus weak references to every timer it made, so that its destructor can
 * detach the timers that outlive it. A repeating one-second run-loop check, which also runs when
 * the computer wakes, first collects the due timers and then, for each, either runs its action or
 * marks its run missed if it is more than missedRunAfter late. The timers call insert, erase and
 * the schedulerDid calls from inside their operations, and these are passed on to the observers.
 * Operations of the registry itself end with one registryDidChange.
 */
#include "engine/SchedulerController.h"

#include "engine/ActionCommand.h"
#include "engine/Scheduler.h"
#include "engine/ScriptRunner.h"
#include "persistence/Records.h"
#include "platform/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/ObjectStore.h"
#include "platform/Platform.h"
#include "platform/PowerActions.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

TimerControllerDelegate::~TimerControllerDelegate() = default;
SchedulerObserver::~SchedulerObserver() = default;

SchedulerController::SchedulerController()
{
    // Run-loop timers stand still while the computer sleeps: look at once when it wakes.
    Platform::powerActions().setDidWakeHandler([this] { executeNeededTimers(); });
}

SchedulerController::~SchedulerController()
{
    // The wake handler captures this, so it must go before the registry does, or a later wake
    // would call a destroyed registry.
    Platform::powerActions().setDidWakeHandler(nullptr);
    // The timers that outlive the registry (held by a window) must not call it.
    for (const std::weak_ptr<Scheduler>& made : m_made) {
        if (const auto scheduler = made.lock())
            scheduler->forgetRegistry();
    }
}

// Keeps the invariant that the check timer exists exactly while some running timer has an
// execution date. Resetting it destroys the repeating timer, and a second call while one exists
// makes no new one.
void SchedulerController::updateCheckTimer()
{
    // A timer that waits for its moment (a program's end) needs no check until it has one.
    const bool anyDated = std::any_of(m_schedulers.begin(), m_schedulers.end(),
        [](const auto& entry) { return entry.second->isRunning() && entry.second->executeAt(); });
    if (!anyDated)
        m_checkTimer.reset();
    else if (!m_checkTimer)
        m_checkTimer = Platform::runLoop().repeating(1.0, [this] { executeNeededTimers(); });
}

// Returns a copy, so a caller may stop timers while it loops, even though stopping erases them
// from m_schedulers.
SchedulerController::Schedulers SchedulerController::runningSchedulers() const
{
    Schedulers running;
    for (const auto& [id, scheduler] : m_schedulers) {
        if (scheduler->isRunning())
            running.emplace(id, scheduler);
    }
    return running;
}

SchedulerController::Schedulers SchedulerController::pausedSchedulers() const
{
    Schedulers paused;
    for (const auto& [id, scheduler] : m_schedulers) {
        if (!scheduler->isRunning())
            paused.emplace(id, scheduler);
    }
    return paused;
}

std::shared_ptr<Scheduler> SchedulerController::scheduler(const QString& id) const
{
    const auto found = m_schedulers.find(id);
    return found == m_schedulers.end() ? nullptr : found->second;
}

template<typename Call> void SchedulerController::tellObservers(Call call)
{
    // Loops over a copy of the list: an observer removed during a call is skipped by the find, and
    // one added during the pass is not told until the next one.
    for (SchedulerObserver* observer : std::vector(m_observers)) {
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            call(*observer);
    }
}

void SchedulerController::addObserver(SchedulerObserver* observer)
{
    // No duplicate check: an observer added twice is told twice, and removeObserver erases every
    // copy.
    m_observers.push_back(observer);
}

void SchedulerController::removeObserver(SchedulerObserver* observer)
{
    std::erase(m_observers, observer);
}

void SchedulerController::insert(const std::shared_ptr<Scheduler>& scheduler)
{
    // A timer with an id that is already present replaces the old entry; then the check timer is
    // updated and the delegate told.
    m_schedulers[scheduler->id()] = scheduler;
    updateCheckTimer();
    if (delegate)
        delegate->timerControllerDidAddScheduler(scheduler);
}

void SchedulerController::erase(const QString& id)
{
    // Only an id that was present updates the check timer.
    if (m_schedulers.erase(id))
        updateCheckTimer();
}

void SchedulerController::registryDidChange()
{
    tellObservers([](SchedulerObserver& observer) { observer.registryDidChange(); });
}

void SchedulerController::schedulerDidChange(const Scheduler& scheduler)
{
    // The change may have given a timer a date or taken its date away, so the check timer is
    // updated before the observers hear of it.
    updateCheckTimer();
    tellObservers([&](SchedulerObserver& observer) { observer.schedulerDidChange(scheduler); });
}

void SchedulerController::schedulerDidStart(const Scheduler& scheduler)
{
    tellObservers([&](SchedulerObserver& observer) { observer.schedulerDidStart(scheduler); });
}

void SchedulerController::schedulerDidExecute(const Scheduler& scheduler)
{
    tellObservers([&](SchedulerObserver& observer) { observer.schedulerDidExecute(scheduler); });
}

void SchedulerController::schedulerDidStop(const Scheduler& scheduler, bool user)
{
    tellObservers([&](SchedulerObserver& observer) { observer.schedulerDidStop(scheduler, user); });
}

void SchedulerController::schedulerWantsShowing(const std::shared_ptr<Scheduler>& scheduler)
{
    tellObservers([&](SchedulerObserver& observer) { observer.schedulerWantsShowing(scheduler); });
}

void SchedulerController::removeTimerWithId(const QString& id)
{
    // An unknown id changes nothing and tells no one.
    if (!m_schedulers.contains(id))
        return;
    erase(id);
    registryDidChange();
}

std::shared_ptr<Scheduler> SchedulerController::createScheduler(
    std::optional<TimerMode> mode, std::optional<ActionsList> action, const QString& id)
{
    // An empty id lets make choose a new one, so only a restored id can collide and return
    // nullptr.
    if (!id.isEmpty() && m_schedulers.contains(id))
        return nullptr;
    std::shared_ptr<Scheduler> scheduler = Scheduler::make(this, id);
    // Expired entries are pruned here, so m_made grows only with timers still alive.
    std::erase_if(m_made, [](const std::weak_ptr<Scheduler>& made) { return made.expired(); });
    m_made.push_back(scheduler);
    // Mode and action are set before insert, so the delegate and the observers see a configured
    // timer.
    if (mode)
        scheduler->setMode(*mode);
    if (action)
        scheduler->setActionType(action);
    insert(scheduler);
    registryDidChange();
    return scheduler;
}

std::shared_ptr<Scheduler> SchedulerController::startPrefabTimer(const Prefabs& prefab)
{
    TimerSpec timerSpec;
    // An unknown raw mode falls back to Relative. The preset length is in seconds: a clock-mode
    // preset with length 5400 gets the clock time 01:30.
    timerSpec.mode = timerModeFromRawValue(prefab.mode).value_or(TimerMode::Relative);
    // A preset is a time: no preset waits for a program, and a record that says so counts as Relative.
    if (!isClockMode(timerSpec.mode))
        timerSpec.mode = TimerMode::Relative;
    // The preset pane's picker: a countdown's length, or a clock time for the clock-time modes.
    if (isCountdownMode(timerSpec.mode))
        timerSpec.length = prefab.length;
    else
        timerSpec.clockTime = QTime(0, 0).addMSecs(int(std::llround(prefab.length * 1000.0)));
    // With an empty id createScheduler never returns nullptr, so start can be called without a
    // check.
    std::shared_ptr<Scheduler> scheduler
        = createScheduler(timerSpec.mode, ActionsList::fromActionCode(prefab.action, prefab.idScript));
    // On failure the error is logged and the timer unregistered; the returned pointer then names a
    // timer the registry no longer holds.
    if (auto started = scheduler->start(timerSpec); !started) {
        Log::out(started.error().localizedDescription());
        removeTimerWithId(scheduler->id());
    }
    return scheduler;
}

void SchedulerController::executeNeededTimers()
{
    // The due timers are taken before any runs: timers added, removed or re-armed during the pass do not
    // change it, and a pass with nothing due copies nothing.
    const qint64 now = Platform::now().toMSecsSinceEpoch();
    // A run due within the next second counts, since the check ticks once a second: a check at
    // 12:00:00.400 executes a run set for 12:00:01.200.
    const qint64 horizon = now + 1000;
    std::vector<std::shared_ptr<Scheduler>> due;
    for (const auto& [id, scheduler] : m_schedulers) {
        if (scheduler->isDue(horizon))
            due.push_back(scheduler);
    }
    // At 10:05:00 the cutoff is 10:04:00, so a run set for 10:03:30 is missed and one set for
    // 10:04:30 is executed.
    const qint64 missedBefore = now - qint64(missedRunAfter * 1000);
    for (const std::shared_ptr<Scheduler>& scheduler : due) {
        // An earlier run of the pass may have stopped or re-armed it.
        if (!scheduler->isDue(horizon))
            continue;
        if (scheduler->executeAt()->toMSecsSinceEpoch() < missedBefore)
            miss(*scheduler);
        else
            execute(*scheduler);
    }
}

QString SchedulerController::missedRunText(const QString& actionName)
{
    return QCoreApplication::translate(
        "SchedulerViewController", "Action %1 was not executed, sorry.", "Notification")
        .arg(actionName);
}

void SchedulerController::miss(Scheduler& scheduler)
{
    // A timer without an action kind gets no notification, but its miss is still logged and its
    // run finished.
    if (scheduler.actionType()) {
        Platform::notificationCenter().deliver(
            { QStringLiteral("Quillet"), missedRunText(scheduler.actionType()->displayName()), {} });
    }
    Log::system(QStringLiteral("Timer %1 missed its run %2 at %3")
                    .arg(scheduler.id())
                    .arg(scheduler.run())
                    .arg(scheduler.executeAt()->toString(Qt::ISODate)));
    scheduler.finishRun(false);
}

void SchedulerController::recordNotSaved(const StoreError& error)
{
    const QDateTime now = Platform::now();
    // The message is throttled. After a notice at 10:00:00, an error at 10:00:30 stays silent; one
    // at 10:01:00 is told again, because 60000 is not below 60000.
    if (m_notSavedToldAt && m_notSavedToldAt->msecsTo(now) < qint64(notSavedNoticeInterval * 1000))
        return;
    m_notSavedToldAt = now;
    Platform::notificationCenter().deliver({ QStringLiteral("Quillet"),
        QCoreApplication::translate(
            "SchedulerController", "Quillet could not save its timers: %1", "Notification")
            .arg(error.reason.isEmpty() ? error.message : error.reason),
        {} });
}

void SchedulerController::execute(Scheduler& scheduler)
{
    // A timer that cannot run is skipped, so that it holds up no other due timer of the pass.
    if (!scheduler.actionType())
        return;
    // A timer without an action kind or an Action object returns before anything runs.
    const ActionCommand command = ActionCommand::of(*scheduler.actionType());
    const std::shared_ptr<Action> action = scheduler.action();
    if (!action)
        return;
    // A warning the process slept through comes first; the run then waits for the user to see it.
    if (scheduler.holdForWarning())
        return;
    // The None kind returns before the action's delegate is told.
    switch (command.kind) {
    case ActionCommand::Kind::None:
        return;
    case ActionCommand::Kind::Source:
        // Source runs to its end on this thread, and its errors are not reported.
        ScriptRunner().buildAndRunWithContents(command.source);
        break;
    case ActionCommand::Kind::File:
        if (auto ran = ScriptRunner().buildAndRunAtURL(command.filePath); !ran) {
            // Said, not only logged: a run that did nothing must not look as if it worked.
            const QString reason = ran.error().localizedDescription();
            Log::system(QStringLiteral("The script %1 could not be run: %2").arg(command.filePath, reason));
            Platform::crashReporter().recordError(ran.error());
            Platform::notificationCenter().deliver({ QStringLiteral("Quillet"),
                QCoreApplication::translate(
                    "SchedulerController", "Quillet could not run the script %1: %2", "Notification")
                    .arg(QFileInfo(command.filePath).fileName(), reason),
                {} });
        }
        break;
    }
    // After the script runs, or fails to start, the action's delegate hears that the action
    // stopped. If the delegate is gone, no one is told.
    if (const auto delegate = action->delegate.lock())
        delegate->actionDidStop();
}

void SchedulerController::stopAllTimers()
{
    // runningSchedulers is a copy, so stopWithUser can remove each timer from the registry during
    // the loop.
    for (const auto& [id, scheduler] : runningSchedulers())
        scheduler->stopWithUser(true);
}

void SchedulerController::windowWillClose(const std::shared_ptr<Scheduler>& scheduler)
{
    // A running timer stays registered and keeps running without its window.
    if (!scheduler->isRunning())
        removeTimerWithId(scheduler->id());
}
