#include "engine/Scheduler.h"

#include "engine/ExecutionDate.h"
#include "engine/SchedulerController.h"
#include "engine/SchedulerStateDelegate.h"
#include "engine/Trigger.h"
#include "engine/UserNotification.h"
#include "engine/UserNotificationCenterDelegate.h"
#include "persistence/DayList.h"
#include "persistence/RecordStore.h"
#include "persistence/StoppedTimers.h"
#include "platform/Clock.h"
#include "platform/CrashReporter.h"
#include "platform/DefaultsKeys.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/RunLoop.h"
#include "platform/Uuid.h"

#include <QCoreApplication>

namespace {

constexpr double sleepReleaseDelay = 60.0;

} // namespace

SchedulerStateDelegate::~SchedulerStateDelegate() = default;

// Each public operation holds one; the outermost tells the delegate and the registry, once, when the
// operation has done all it does.
class Scheduler::Change
{
public:
    explicit Change(Scheduler& scheduler)
        : m_scheduler(scheduler)
        , m_keepAlive(scheduler.weak_from_this().lock())
    {
        ++m_scheduler.m_changeDepth;
    }
    ~Change()
    {
        if (--m_scheduler.m_changeDepth == 0)
            m_scheduler.tellChanged();
    }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

private:
    Scheduler& m_scheduler;
    // The registry may hold the last reference: the timer lives until it has told of the change.
    std::shared_ptr<Scheduler> m_keepAlive;
};

std::shared_ptr<Scheduler> Scheduler::make(SchedulerController* registry, const QString& id)
{
    return std::shared_ptr<Scheduler>(new Scheduler(registry, id.isEmpty() ? Uuid::string() : id));
}

Scheduler::Scheduler(SchedulerController* registry, QString id)
    : m_registry(registry)
    , m_id(std::move(id))
    , m_sleepManager(std::make_shared<SleepManager>())
{ }

Scheduler::~Scheduler() = default;

void Scheduler::tellChanged()
{
    const std::vector<Event> events = std::exchange(m_events, {});
    if (m_registry) {
        for (Event event : events) {
            switch (event) {
            case Event::Started:
                m_registry->schedulerDidStart(*this);
                break;
            case Event::Executed:
                m_registry->schedulerDidExecute(*this);
                break;
            case Event::Stopped:
            case Event::StoppedByUser:
                m_registry->schedulerDidStop(*this, event == Event::StoppedByUser);
                break;
            }
        }
    }
    if (m_delegate)
        m_delegate->timerDidChange();
    if (m_registry)
        m_registry->schedulerDidChange(*this);
}

void Scheduler::setMode(TimerMode mode)
{
    Change change(*this);
    m_timerSpec.mode = mode;
}

void Scheduler::setDays(const TimerDays& days)
{
    Change change(*this);
    m_timerSpec.days = days;
    if (!m_isRunning || m_timerSpec.mode != TimerMode::Daily)
        return;
    useTrigger(Trigger::forSpec(m_timerSpec));
    if (const std::optional<QDateTime> next = m_trigger->firstMoment(Platform::now()))
        rearm(*next, false);
    else
        end(false);
}

void Scheduler::setActionType(const std::optional<ActionsList>& actionType)
{
    Change change(*this);
    if (m_action)
        m_action->cancelScheduledTimer();
    m_actionType = actionType;
    if (!m_isRunning)
        return;
    if (!m_actionType) {
        end(false);
        return;
    }
    m_action = Action::make(m_actionType);
    m_action->delegate = weak_from_this();
    rearm(m_executeAt.value_or(QDateTime()), false);
}

Expected<void, TimerError> Scheduler::start(const TimerSpec& timerSpec, const std::optional<QDateTime>& at)
{
    Change change(*this);
    if (m_isRunning)
        end(false);
    m_timerSpec = timerSpec;
    // Every run starts when it is armed: the warning before it depends on that, not on how long the
    // window was open.
    const QDateTime now = Platform::now();
    m_startedAt = now;
    std::unique_ptr<Trigger> trigger = Trigger::forSpec(m_timerSpec);
    // A run brought back at its date needs nothing more of its trigger.
    if (!at) {
        if (std::optional<TimerError> refused = trigger->refusal())
            return unexpected(*refused);
    }
    const std::optional<QDateTime> first = at ? at : trigger->firstMoment(now);
    // A date that has passed would run the action at the next check, without its warning.
    if ((!first && !trigger->waits()) || (first && *first < now))
        return unexpected(TimerError::InvalidDate(first));

    m_action = Action::make(m_actionType);
    if (!m_action)
        return unexpected(TimerError::InvalidAction(nullptr));
    m_action->delegate = weak_from_this();

    if (first) {
        // Kept apart from the date: a postponed run must not move the next day's.
        if (m_timerSpec.mode == TimerMode::Daily && !m_timerSpec.clockTime)
            m_timerSpec.clockTime = first->time();
        if (!m_timerSpec.length)
            m_timerSpec.length = now.msecsTo(*first) / 1000.0;
    }
    useTrigger(std::move(trigger));
    m_isRunning = true;
    m_stoppedByUser = false;
    m_startedByHand = !at;
    rearm(first.value_or(QDateTime()));
    if (!first)
        m_trigger->startWaiting();
    if (m_registry)
        m_registry->insert(shared_from_this());
    if (auto prevented = m_sleepManager->preventSleep(false); !prevented)
        Log::out(sleepManagerErrorDescription(prevented.error()));
    return {};
}

// The run gets `executeAt` (invalid: none yet), with its notification and its record; the record of
// the run before is replaced in the same transaction. `newRun`: a run of its own, not the current one
// moved. `warnAt`: when its warning comes, where not the lead time before the run.
void Scheduler::rearm(const QDateTime& executeAt, bool newRun, const std::optional<QDateTime>& warnAt)
{
    if (newRun)
        ++m_run;
    m_executeAt = executeAt.isValid() ? std::optional(executeAt) : std::nullopt;
    m_executeAtMSecs = m_executeAt ? std::optional(m_executeAt->toMSecsSinceEpoch()) : std::nullopt;
    prepareNotification(warnAt);
    writeCacheRecord();
    m_events.push_back(Event::Started);
}

void Scheduler::useTrigger(std::unique_ptr<Trigger> trigger)
{
    m_trigger = std::move(trigger);
    m_trigger->setMomentHandler([this](const QDateTime& moment) { arrived(moment); });
}

void Scheduler::arrived(const QDateTime& moment)
{
    if (!m_isRunning)
        return;
    Change change(*this);
    // The run starts once its moment is known, and warns at once: the moment is at least a lead time
    // ahead, but a short one.
    m_startedAt = Platform::now();
    rearm(moment, false, m_startedAt);
}

void Scheduler::prepareNotification(const std::optional<QDateTime>& warnAt)
{
    // One notification per run: a run armed again replaces the one it showed before.
    if (m_notification)
        m_notification->remove();
    m_warning = Warning::None;
    m_movedForWarning = false;
    if (!m_executeAt || !m_action)
        return;
    const int secondsBefore = Platform::defaults().get(DefaultsKeys::secondsBeforeNotification);
    // A run whose moment came late warns at `warnAt`. Else a script's run shorter than the lead comes
    // unwarned; a power action's only when the user just started it so, and otherwise a warning whose
    // time has passed is posted at once.
    const bool tooShort = !warnAt && m_startedAt->addSecs(secondsBefore) >= *m_executeAt;
    const bool power = m_action->action.powerAction().has_value();
    if (tooShort && (!power || m_startedByHand))
        return;
    if (power) {
        m_warning = Warning::Pending;
        m_warningDue = warnAt.value_or(m_executeAt->addSecs(-secondsBefore));
    }
    m_notificationDelegate = std::make_shared<UserNotificationCenterDelegate>(weak_from_this(), m_run);
    const QString text = QCoreApplication::translate("Scheduler", "Action %1 will run soon!", "Notification")
                             .arg(m_action->action.displayName());
    m_notification = UserNotification::make(QStringLiteral("Quillet"), text);
    m_notification->setHandler(m_notificationDelegate);
    m_notification->addAdditionalActionWithName(
        QCoreApplication::translate("Scheduler", "+10 min", "Notification"));
    m_notification->scheduleInternallyAt(warnAt.value_or(m_executeAt->addSecs(-secondsBefore)));
}

void Scheduler::writeCacheRecord()
{
    SchedulerCache cache;
    cache.id = m_id;
    cache.name = m_action->action.displayName();
    cache.startedAt = Platform::now();
    // A run that waits for its moment keeps the record's creation date until it knows it.
    if (m_executeAt)
        cache.executeAt = *m_executeAt;
    cache.length = m_timerSpec.length.value_or(0);
    cache.action = m_action->action.actionCode();
    cache.mode = timerModeRawValue(m_timerSpec.mode);
    cache.days = m_timerSpec.mode == TimerMode::ProgramEnd && m_timerSpec.program
        ? m_timerSpec.program->recordText()
        : dayListFromDays(m_timerSpec.days);
    cache.idScript = m_action->action.scriptId();
    // The time the user set: a postponed run moves executeAt, and a restored Daily timer must not keep
    // the postponed time for its next days.
    if (m_timerSpec.clockTime)
        cache.clockTime = m_timerSpec.clockTime->toString(
            m_timerSpec.clockTime->msec() ? Qt::ISODateWithMs : Qt::ISODate);

    auto store = RecordStore::open();
    if (!store) {
        recordNotSaved(store.error());
        return;
    }
    // The timer's record replaced in one transaction: a kill between two would lose it or leave two,
    // and two records restore the timer twice.
    const Results<SchedulerCache> previous
        = store->objects<SchedulerCache>(Predicate::equals(QStringLiteral("id"), m_id));
    auto written = store->write([&](RecordWrite& write) {
        write.remove(previous);
        write.add(cache);
    });
    if (!written) {
        recordNotSaved(written.error());
        return;
    }
    // Running again: a stop of this timer that could not delete its record is undone.
    StoppedTimers::forget(m_id);
    recordSaved();
}

void Scheduler::deleteCacheRecords()
{
    auto store = RecordStore::open();
    Expected<void, StoreError> deleted = store ? Expected<void, StoreError>() : unexpected(store.error());
    if (store) {
        deleted = store->write([&](RecordWrite& write) {
            write.remove(store->objects<SchedulerCache>(Predicate::equals(QStringLiteral("id"), m_id)));
        });
    }
    if (!deleted) {
        // The record would bring the timer back at the next start of the session.
        StoppedTimers::remember(m_id);
        recordNotSaved(deleted.error());
        return;
    }
    StoppedTimers::forget(m_id);
    recordSaved();
}

void Scheduler::recordSaved()
{
    m_unsaved.reset();
}

void Scheduler::recordNotSaved(const StoreError& error)
{
    Platform::crashReporter().recordError(error.toPlatformError());
    m_unsaved = error;
    if (m_registry)
        m_registry->recordNotSaved(error);
}

void Scheduler::stopWithUser(bool user)
{
    Change change(*this);
    if (m_isRunning)
        end(user);
}

void Scheduler::end(bool user)
{
    // Taken now: a run started again before the release must keep its own assertions.
    SleepManager::Assertions held = m_sleepManager->takeAssertions();
    deleteCacheRecords();
    if (m_action)
        m_action->cancelScheduledTimer();
    if (m_notification)
        m_notification->remove();
    m_startedAt.reset();
    m_isRunning = false;
    m_stoppedByUser = user;
    m_action.reset();
    m_trigger.reset();
    if (m_registry)
        m_registry->erase(m_id);
    m_events.push_back(user ? Event::StoppedByUser : Event::Stopped);

    Platform::runLoop().after(sleepReleaseDelay, [held = std::move(held)]() mutable {
        if (held.empty())
            return;
        if (auto released = SleepManager::release(std::move(held)); !released)
            Log::out(sleepManagerErrorDescription(released.error()));
    });
}

void Scheduler::postpone(double seconds)
{
    if (!m_isRunning || !m_executeAt)
        return;
    Change change(*this);
    // The run starts again for its warning, and keeps its number: its notification's "+10 min" still
    // reaches it. Moved, it is no longer the run the user started.
    m_startedAt = Platform::now();
    m_startedByHand = false;
    rearm(m_executeAt->addMSecs(std::llround(seconds * 1000.0)), false);
}

bool Scheduler::holdForWarning()
{
    if (m_movedForWarning && m_executeAt && Platform::now() < *m_executeAt)
        return true;
    if (m_warning != Warning::Pending || !m_notification)
        return false;
    const std::optional<QDateTime> before = m_executeAt;
    m_notification->deliverNow();
    return m_executeAt != before;
}

void Scheduler::warningPosted(int run)
{
    if (run != m_run || m_warning != Warning::Pending || !m_executeAt)
        return;
    m_warning = Warning::Posted;
    const QDateTime now = Platform::now();
    if (now <= m_warningDue.addMSecs(qint64(warningLateAfter * 1000)))
        return;
    const QDateTime earliest = now.addMSecs(qint64(secondsAfterLateWarning * 1000));
    if (*m_executeAt >= earliest)
        return;
    Change change(*this);
    m_movedForWarning = true;
    m_executeAt = earliest;
    m_executeAtMSecs = earliest.toMSecsSinceEpoch();
    writeCacheRecord();
    m_events.push_back(Event::Started);
}

void Scheduler::askToBeShown()
{
    if (m_registry)
        m_registry->schedulerWantsShowing(shared_from_this());
}

void Scheduler::finishRun(bool executed)
{
    if (!m_isRunning)
        return;
    Change change(*this);
    if (executed)
        m_events.push_back(Event::Executed);
    const QDateTime now = Platform::now();
    const std::optional<QDateTime> next
        = m_executeAt ? m_trigger->nextMoment(*m_executeAt, now) : std::nullopt;
    if (!next) {
        end(false);
        return;
    }
    m_startedAt = now;
    m_startedByHand = false;
    if (m_action)
        m_action->cancelScheduledTimer();
    m_action = Action::make(m_actionType);
    m_action->delegate = weak_from_this();
    rearm(*next);
}

std::optional<QTime> Scheduler::clockTime() const
{
    if (m_timerSpec.clockTime)
        return m_timerSpec.clockTime;
    if (m_executeAt)
        return m_executeAt->time();
    return std::nullopt;
}

bool Scheduler::canStart(const TimerSpec& timerSpec) const
{
    if (timerSpec.mode == TimerMode::Absolute)
        return true;
    if (!m_actionType)
        return false;
    // A countdown of no time would act the moment Start is pressed.
    if (isCountdownMode(timerSpec.mode) && timerSpec.length.value_or(0) <= 0)
        return false;
    const std::unique_ptr<Trigger> trigger = Trigger::forSpec(timerSpec);
    if (trigger->refusal())
        return false;
    const QDateTime now = Platform::now();
    const std::optional<QDateTime> first = trigger->firstMoment(now);
    return first ? *first > now : trigger->waits();
}

std::optional<double> Scheduler::remaining() const
{
    if (!m_executeAt)
        return std::nullopt;
    return Platform::now().msecsTo(*m_executeAt) / 1000.0;
}

QString Scheduler::whenText() const
{
    if (!m_isRunning || !m_trigger)
        return {};
    return m_trigger->description(m_executeAt, Platform::now());
}

bool Scheduler::isDue(qint64 horizon) const
{
    return m_isRunning && m_trigger && m_trigger->isDue(m_executeAtMSecs, horizon);
}

void Scheduler::actionDidShedule() { }

void Scheduler::actionDidStop()
{
    finishRun(true);
}
