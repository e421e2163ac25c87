#pragma once

#include "engine/Action.h"
#include "engine/SleepManager.h"
#include "engine/TimerError.h"
#include "engine/TimerSpec.h"
#include "persistence/ActionsList.h"
#include "persistence/TimerDaily.h"
#include "persistence/TimerMode.h"
#include "platform/Expected.h"
#include "platform/ObjectStore.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class SchedulerController;
class SchedulerStateDelegate;
class Trigger;
class UserNotification;
class UserNotificationCenterDelegate;

// One timer: what the user configured (its `TimerSpec` and action), its run state, and what a run needs. A
// timer keeps its id for its whole life; its runs are numbered. It never fires itself: the registry
// executes it when due. After each of its public operations it tells its delegate (the view) and its
// registry once that its state changed, never in the middle of one.
class Scheduler final : public ActionDelegate, public std::enable_shared_from_this<Scheduler>
{
public:
    // `registry`: where the timer registers while it runs and whom it tells; none for a lone timer.
    // `id`: the id of a timer brought back from its record; a new one otherwise.
    static std::shared_ptr<Scheduler> make(SchedulerController* registry = nullptr, const QString& id = {});
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a run of `timerSpec`: its first date from its trigger, or `at` for a run brought back
    // from its record. Validates, arms the action, prepares the notification, writes the record,
    // registers the timer and takes the sleep assertions.
    Expected<void, TimerError> start(
        const TimerSpec& timerSpec, const std::optional<QDateTime>& at = std::nullopt);
    // Ends the timer's run: it stops running, its record goes and it leaves the registry.
    void stopWithUser(bool user);
    // Moves the current run by `seconds`, in every mode.
    void postpone(double seconds);
    // The user asked to see the timer: its registry tells those that show timers.
    void askToBeShown();

    // A power action never runs unwarned: a warning posted late (the process stalled, or the run came
    // sooner than the lead) moves its run to this many seconds after it, if the run is sooner.
    static constexpr double secondsAfterLateWarning = 10.0;
    // How late a warning may come and still count as on time: the run loop's own lag.
    static constexpr double warningLateAfter = 1.0;
    // Before its action runs: a warning still to come is posted now. Whether the run must wait for it: it
    // moved, or it was moved and its new date has not come (the check runs a run up to a second early).
    bool holdForWarning();
    // The warning of run `run` reached the notification center.
    void warningPosted(int run);
    // The current run is over: its action ran (`executed`), or it was missed. A Repeat or Daily timer
    // goes on with its next run, the others end.
    void finishRun(bool executed);

    // Whether Start may start the timer with `timerSpec`: always in Absolute mode (a failure is then said);
    // otherwise with an action kind and a date ahead, a countdown of some time, or a program that runs
    // to wait for.
    bool canStart(const TimerSpec& timerSpec) const;
    // Seconds until executeAt; negative once it has passed; nothing without a date.
    std::optional<double> remaining() const;
    // When the run comes, as the menus say it; empty while not running.
    QString whenText() const;
    // Whether the running timer's run acts before `horizon` (milliseconds since the epoch).
    bool isDue(qint64 horizon) const;

    QString id() const { return m_id; }
    // The number of the current (or last) run, from 1; 0 before the first.
    int run() const { return m_run; }

    const TimerSpec& timerSpec() const { return m_timerSpec; }
    TimerMode mode() const { return m_timerSpec.mode; }
    void setMode(TimerMode mode);
    const TimerDays& days() const { return m_timerSpec.days; }
    // A running Daily timer moves its run to the next selected day.
    void setDays(const TimerDays& days);
    const std::optional<double>& length() const { return m_timerSpec.length; }
    // The clock time a Daily timer runs at, kept apart from the date of its run so that a postponed run
    // moves that run only. Without one, the time of the execution date.
    std::optional<QTime> clockTime() const;
    const std::optional<ActionsList>& actionType() const { return m_actionType; }
    // A running timer runs the new action kind from its current run on.
    void setActionType(const std::optional<ActionsList>& actionType);

    const std::optional<QDateTime>& executeAt() const { return m_executeAt; }
    const std::optional<QDateTime>& startedAt() const { return m_startedAt; }
    bool isRunning() const { return m_isRunning; }
    // Whether the last run ended by the user's stop (not by itself).
    bool stoppedByUser() const { return m_stoppedByUser; }
    // Why the last change of the timer's record (written at a run, deleted at its end) did not reach
    // the store; nothing once one did. An unsaved timer is lost, or an unsaved stop undone, when Quillet
    // ends.
    const std::optional<StoreError>& unsaved() const { return m_unsaved; }
    const std::shared_ptr<Action>& action() const { return m_action; }
    SchedulerStateDelegate* delegate() const { return m_delegate; }
    void setDelegate(SchedulerStateDelegate* delegate) { m_delegate = delegate; }
    SleepManager& sleepManager() { return *m_sleepManager; }
    const std::shared_ptr<UserNotificationCenterDelegate>& notificationDelegate() const
    {
        return m_notificationDelegate;
    }
    const std::shared_ptr<UserNotification>& notification() const { return m_notification; }

    // The registry is going.
    void forgetRegistry() { m_registry = nullptr; }

    void actionDidShedule() override;
    void actionDidStop() override;

private:
    class Change;
    enum class Event { Started, Executed, Stopped, StoppedByUser };

    Scheduler(SchedulerController* registry, QString id);

    void rearm(const QDateTime& executeAt, bool newRun = true,
        const std::optional<QDateTime>& warnAt = std::nullopt);
    void end(bool user);
    void prepareNotification(const std::optional<QDateTime>& warnAt);
    void writeCacheRecord();
    void deleteCacheRecords();
    void recordSaved();
    void recordNotSaved(const StoreError& error);
    void useTrigger(std::unique_ptr<Trigger> trigger);
    // A trigger that waited tells the moment of the current run.
    void arrived(const QDateTime& moment);
    void tellChanged();

    SchedulerController* m_registry;
    QString m_id;
    int m_run = 0;
    TimerSpec m_timerSpec;
    std::unique_ptr<Trigger> m_trigger;
    std::optional<ActionsList> m_actionType;
    std::shared_ptr<Action> m_action;
    std::optional<QDateTime> m_executeAt;
    std::optional<qint64> m_executeAtMSecs;
    std::optional<QDateTime> m_startedAt;
    SchedulerStateDelegate* m_delegate = nullptr; // the view; it clears this when it goes
    std::shared_ptr<SleepManager> m_sleepManager;
    std::shared_ptr<UserNotificationCenterDelegate> m_notificationDelegate;
    std::shared_ptr<UserNotification> m_notification;
    enum class Warning { None, Pending, Posted };
    Warning m_warning = Warning::None;
    QDateTime m_warningDue;
    bool m_movedForWarning = false;
    // The run the user started by hand: one shorter than the lead comes unwarned, as they just chose it.
    bool m_startedByHand = false;
    bool m_isRunning = false;
    bool m_stoppedByUser = false;
    std::optional<StoreError> m_unsaved;
    int m_changeDepth = 0;
    std::vector<Event> m_events;
};
