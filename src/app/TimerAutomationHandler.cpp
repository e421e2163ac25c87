/*
 * Carries out the automation service's timer requests on the scheduler registry. Each request
 * turns its text arguments (mode, action, time, days, PID, preset id) into engine values, then
 * finds or creates a Scheduler through the registry and maps engine and store failures to
 * AutomationError kinds. The constructor hooks this object into both the registry, as observer,
 * and the service, as handler; the destructor unhooks it. Start, execute and stop events are
 * forwarded to the service. After a request has changed a timer, notSaved checks whether the store
 * kept the change and reports NotSaved, with the timer's id, if it did not.
 */
#include "app/TimerAutomationHandler.h"

#include "app/TimerArguments.h"
#include "engine/Scheduler.h"
#include "engine/TimerSpec.h"
#include "persistence/PrefabModels.h"
#include "persistence/ScriptsModel.h"
#include "platform/Bundle.h"
#include "platform/Platform.h"
#include "platform/PowerActions.h"
#include "platform/ProcessWatcher.h"
#include "platform/ScriptKind.h"
#include "platform/TimerAutomationService.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cmath>

namespace {

QString tr(const char* text)
{
    // All strings use the one "TimerAutomationHandler" context, the same context as the
    // QT_TRANSLATE_NOOP texts that notSaved translates later.
    return QCoreApplication::translate("TimerAutomationHandler", text);
}

AutomationError error(AutomationError::Kind kind, const QString& message)
{
    return { kind, message };
}

// The name is compared case-insensitively with each mode's case name, so "daily" and "DAILY" both
// give Daily. An unknown name gives nullopt, which start reports as InvalidArgument.
std::optional<TimerMode> modeNamed(const QString& name)
{
    for (TimerMode mode : allTimerModes) {
        if (name.compare(timerModeCaseName(mode), Qt::CaseInsensitive) == 0)
            return mode;
    }
    return std::nullopt;
}

// A script by the id of its record, or a file of the scripts folder by its name; such a file gets its
// record as the script list would make it.
Expected<ActionsList, AutomationError> scriptNamed(const QString& reference)
{
    auto model = ScriptsModel::make();
    // If the script store cannot be opened, the action is refused with the store's own
    // description.
    if (!model)
        return unexpected(error(AutomationError::Kind::InvalidAction, model.error().localizedDescription()));
    // An existing record id is checked before any file, so a reference that is both an id and a
    // file name resolves to the record.
    if (model->get(reference))
        return ActionsList::Script(reference);
    const QFileInfo file(Bundle::scriptsDirectory() + QLatin1Char('/') + reference);
    // A name containing '/' or starting with '.' would point outside the folder's plain entries (a
    // subpath, "..", a hidden file). Such names, and files for which ScriptKinds::ofFile finds no
    // kind, give InvalidAction.
    if (reference.contains(QLatin1Char('/')) || reference.startsWith(QLatin1Char('.'))
        || !ScriptKinds::ofFile(file)) {
        return unexpected(error(AutomationError::Kind::InvalidAction,
            QCoreApplication::translate(
                "TimerAutomationHandler", "there is no script %1 in the scripts folder %2")
                .arg(TimerArguments::quoted(reference), Bundle::scriptsDirectory())));
    }
    // An existing record with the same name is reused, so starting several timers with one file
    // adds only one record.
    if (const std::optional<Scripts> existing = model->getByName(reference).first())
        return ActionsList::Script(existing->id);
    Scripts script;
    script.name = reference;
    QFile content(file.filePath());
    // Content is taken only from a regular file that opens and decodes as UTF-8 without error.
    // Otherwise the record keeps the content a default Scripts has.
    if (file.isFile() && content.open(QIODevice::ReadOnly)) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(content.readAll());
        if (!decoder.hasError())
            script.content = text;
    }
    if (auto added = model->add(script); !added)
        return unexpected(error(AutomationError::Kind::InvalidAction, added.error().localizedDescription()));
    return ActionsList::Script(script.id);
}

Expected<ActionsList, AutomationError> actionNamed(const QString& name)
{
    if (const ActionKind* kind = ActionKinds::withCaseName(name)) {
        // Available and NeedsAuthorisation are both accepted. NotAllowed has its own message.
        // NotSupported breaks out of the switch to the "cannot" message below.
        switch (Platform::powerActions().availability(kind->action)) {
        case PowerActionAvailability::Available:
        case PowerActionAvailability::NeedsAuthorisation:
            return ActionsList::BuiltIn(kind->action);
        case PowerActionAvailability::NotAllowed:
            return unexpected(error(AutomationError::Kind::InvalidAction,
                QCoreApplication::translate(
                    "TimerAutomationHandler", "you are not allowed to %1 on this computer")
                    .arg(kind->words.translated())));
        case PowerActionAvailability::NotSupported:
            break;
        }
        return unexpected(error(AutomationError::Kind::InvalidAction,
            QCoreApplication::translate("TimerAutomationHandler", "this computer cannot %1")
                .arg(kind->words.translated())));
    }
    const QString scriptPrefix = QStringLiteral("Script:");
    // The prefix is matched case-insensitively but the rest keeps its case: "script:backup.sh"
    // looks up "backup.sh".
    if (name.startsWith(scriptPrefix, Qt::CaseInsensitive))
        return scriptNamed(name.mid(scriptPrefix.size()));
    // Any other name is refused with the list of every built-in case name, for example "ShutDown,
    // Restart, …".
    QStringList known;
    for (const ActionKind& kind : ActionKinds::all())
        known << QLatin1String(kind.caseName);
    return unexpected(error(AutomationError::Kind::InvalidAction,
        QCoreApplication::translate(
            "TimerAutomationHandler", "%1 is not an action (%2, or Script:<id or file name>)")
            .arg(TimerArguments::quoted(name), known.join(QStringLiteral(", ")))));
}

// The file name of a script action's record; empty for a built-in or a record that is gone.
QString scriptFileName(const ActionsList& action)
{
    if (!action.isScript())
        return {};
    auto model = ScriptsModel::make();
    // A store that cannot be opened gives an empty name, not an error, so listing never fails over
    // it.
    const std::optional<Scripts> script = model ? model->get(action.scriptId()) : std::nullopt;
    return script ? script->name : QString();
}

AutomationError scheduleError(const TimerError& refused)
{
    // InvalidDate maps to InvalidDate and ProgramEnded to InvalidArgument; every other refusal
    // becomes InvalidAction.
    AutomationError::Kind kind = AutomationError::Kind::InvalidAction;
    if (refused.kind == TimerError::Case::InvalidDate)
        kind = AutomationError::Kind::InvalidDate;
    else if (refused.kind == TimerError::Case::ProgramEnded)
        kind = AutomationError::Kind::InvalidArgument;
    return error(kind, refused.localizedDescription());
}

// The program that runs with the PID `when`, of any user.
Expected<WatchedProgram, AutomationError> programWithPid(const QString& when)
{
    bool isNumber = false;
    const qint64 pid = when.toLongLong(&isNumber);
    // Text that is not a number, "0" and negative values are all refused before any process
    // lookup.
    if (!isNumber || pid <= 0)
        return unexpected(error(AutomationError::Kind::InvalidArgument,
            QCoreApplication::translate("TimerAutomationHandler", "%1 is not a process id (a PID)")
                .arg(TimerArguments::quoted(when))));
    const std::optional<ProcessInfo> process = Platform::processWatcher().process(pid);
    if (!process)
        return unexpected(error(AutomationError::Kind::InvalidArgument,
            QCoreApplication::translate("TimerAutomationHandler", "no program runs with the PID %1")
                .arg(pid)));
    // The watched program is built from the process found now, so its name and PID are fixed when
    // the timer is created.
    return WatchedProgram::of(*process);
}

// The call acted, but the store did not keep it: said so, with the timer it acted on.
std::optional<AutomationError> notSaved(const Scheduler& timer, const char* text)
{
    // The scheduler records the store error of its last change; without one there is nothing to
    // report.
    const std::optional<StoreError>& unsaved = timer.unsaved();
    if (!unsaved)
        return std::nullopt;
    // %1 is the timer id and %2 the store's reason, or its message when the reason is empty. The
    // id also travels in the error so that the caller knows which timer the call did act on.
    return AutomationError { AutomationError::Kind::NotSaved,
        QCoreApplication::translate("TimerAutomationHandler", text)
            .arg(timer.id(), unsaved->reason.isEmpty() ? unsaved->message : unsaved->reason),
        timer.id() };
}

// QT_TRANSLATE_NOOP only marks the text for extraction; notSaved translates it when the error
// occurs.
constexpr const char* runsUnsaved = QT_TRANSLATE_NOOP("TimerAutomationHandler",
    "the timer %1 is running, but Quillet could not save it (%2): it is lost when Quillet ends");

qint64 unixSeconds(const std::optional<QDateTime>& date)
{
    // A missing date is reported as 0.
    return date ? date->toSecsSinceEpoch() : 0;
}

} // namespace

TimerAutomationHandler::TimerAutomationHandler(SchedulerController& registry, TimerAutomationService& service)
    : m_registry(registry)
    , m_service(service)
{
    // From here on, registry events reach the schedulerDid… methods below, and service requests
    // reach this object.
    m_registry.addObserver(this);
    m_service.setHandler(this);
}

TimerAutomationHandler::~TimerAutomationHandler()
{
    // The handler is cleared only if the service still points here, so a handler installed later
    // is not removed.
    if (m_service.handler() == this)
        m_service.setHandler(nullptr);
    m_registry.removeObserver(this);
}

QString TimerAutomationHandler::actionText(const ActionsList& action)
{
    // A script id given back here resolves again through scriptNamed's record lookup, so list
    // output can be passed back to start.
    return action.isScript() ? QStringLiteral("Script:") + action.scriptId() : action.caseName();
}

std::optional<AutomationError> TimerAutomationHandler::refusalWhenFull(const SchedulerController& registry)
{
    // All registered timers count, idle or running. With 999 a new timer is allowed; at 1000 it is
    // refused.
    if (registry.schedulers().size() < maximumTimers)
        return std::nullopt;
    return error(AutomationError::Kind::TooManyTimers,
        tr("Quillet already has %1 timers, as many as it can keep at once; stop some first")
            .arg(registry.schedulers().size()));
}

Expected<std::vector<AutomationTimer>, AutomationError> TimerAutomationHandler::list()
{
    std::vector<AutomationTimer> timers;
    // Every registered timer is listed, idle ones included.
    for (const auto& [id, scheduler] : m_registry.schedulers()) {
        AutomationTimer timer;
        timer.id = scheduler->id();
        timer.mode = timerModeCaseName(scheduler->mode());
        // A timer without an action type leaves action and scriptName empty.
        if (scheduler->actionType()) {
            timer.action = actionText(*scheduler->actionType());
            timer.scriptName = scriptFileName(*scheduler->actionType());
        }
        timer.state = scheduler->isRunning() ? QStringLiteral("running") : QStringLiteral("idle");
        timer.startedAt = unixSeconds(scheduler->startedAt());
        timer.executeAt = unixSeconds(scheduler->executeAt());
        timer.length = scheduler->length().value_or(0);
        // Only Daily timers report days, and only the days that are selected.
        if (scheduler->mode() == TimerMode::Daily) {
            for (const auto& [day, selected] : scheduler->days()) {
                if (selected)
                    timer.days << TimerArguments::dayName(day);
            }
        }
        // A ProgramEnd timer has no days: they name the program it waits for, and its PID.
        if (scheduler->mode() == TimerMode::ProgramEnd && scheduler->timerSpec().program)
            timer.days = QStringList { scheduler->timerSpec().program->name,
                QString::number(scheduler->timerSpec().program->identity.pid) };
        timers.push_back(timer);
    }
    return timers;
}

Expected<QString, AutomationError> TimerAutomationHandler::start(
    const QString& modeName, const QString& actionName, const QString& when, const QStringList& dayLists)
{
    using Kind = AutomationError::Kind;
    // Capacity is checked first. The mode, days, time and action are then all parsed before any
    // timer exists, so a refused request creates nothing.
    if (auto full = refusalWhenFull(m_registry))
        return unexpected(*full);
    const std::optional<TimerMode> mode = modeNamed(modeName);
    if (!mode)
        return unexpected(error(Kind::InvalidArgument,
            tr("%1 is not a mode (Relative, Absolute, Repeat, Daily or ProgramEnd)")
                .arg(TimerArguments::quoted(modeName))));
    // Day lists given for any mode other than Daily are refused rather than ignored.
    if (!dayLists.isEmpty() && *mode != TimerMode::Daily)
        return unexpected(error(Kind::InvalidArgument, tr("only a Daily timer runs on chosen days")));
    // Without day lists the defaults apply. Otherwise the set is cleared and each list's parsed
    // days are merged in; the first list that fails to parse ends the call.
    TimerDays days = defaultTimerDays();
    if (!dayLists.isEmpty()) {
        days.clear();
        for (const QString& list : dayLists) {
            auto parsed = TimerArguments::days(list);
            if (!parsed)
                return unexpected(error(Kind::InvalidArgument, parsed.error()));
            days.merge(*parsed);
        }
    }
    TimerSpec timerSpec;
    timerSpec.mode = *mode;
    timerSpec.days = days;
    // The meaning of `when` depends on the mode: a PID for ProgramEnd, a length for countdown
    // modes, and a clock time for the rest.
    if (*mode == TimerMode::ProgramEnd) {
        auto program = programWithPid(when);
        if (!program)
            return unexpected(program.error());
        timerSpec.program = *program;
    } else if (isCountdownMode(*mode)) {
        auto parsed = TimerArguments::length(when);
        if (!parsed)
            return unexpected(error(Kind::InvalidArgument, parsed.error()));
        timerSpec.length = *parsed;
    } else {
        auto parsed = TimerArguments::clockTime(when);
        if (!parsed)
            return unexpected(error(Kind::InvalidArgument, parsed.error()));
        timerSpec.clockTime = *parsed;
    }
    // The action is resolved last because a file name can add a script record; a bad mode or time
    // therefore never leaves a new record behind.
    auto action = actionNamed(actionName);
    if (!action)
        return unexpected(action.error());

    // The timer is registered before it starts; if start refuses it, discard removes it again by
    // id.
    const std::shared_ptr<Scheduler> timer = m_registry.createScheduler(*mode, *action);
    if (auto started = timer->start(timerSpec); !started) {
        discard(timer);
        return unexpected(scheduleError(started.error()));
    }
    // The timer is running at this point; a store failure is still returned as an error, carrying
    // the timer's id.
    if (auto unsaved = notSaved(*timer, runsUnsaved))
        return unexpected(*unsaved);
    return timer->id();
}

Expected<std::shared_ptr<Scheduler>, AutomationError> TimerAutomationHandler::runningTimer(
    const QString& id) const
{
    // An unknown id gives NoSuchTimer; a known but idle timer gives InvalidArgument.
    const auto found = m_registry.schedulers().find(id);
    if (found == m_registry.schedulers().end())
        return unexpected(error(AutomationError::Kind::NoSuchTimer,
            tr("no timer has the id %1").arg(TimerArguments::quoted(id))));
    if (!found->second->isRunning())
        return unexpected(
            error(AutomationError::Kind::InvalidArgument, tr("the timer %1 is not running").arg(id)));
    return found->second;
}

Expected<void, AutomationError> TimerAutomationHandler::stop(const QString& id)
{
    auto timer = runningTimer(id);
    if (!timer)
        return unexpected(timer.error());
    (*timer)->stopWithUser(true);
    // The stop has already happened; an error here only says that the record deletion failed.
    if (auto unsaved = notSaved(**timer,
            QT_TRANSLATE_NOOP("TimerAutomationHandler",
                "the timer %1 stopped, but Quillet could not delete its record (%2): it may come back after "
                "you log "
                "out")))
        return unexpected(*unsaved);
    return {};
}

Expected<void, AutomationError> TimerAutomationHandler::stopAll()
{
    // The running timers are copied before stopping, because afterwards they are no longer running
    // and could not be singled out for the store check. The first unsaved one ends the loop with
    // its error.
    const SchedulerController::Schedulers running = m_registry.runningSchedulers();
    m_registry.stopAllTimers();
    for (const auto& [id, timer] : running) {
        if (auto unsaved = notSaved(*timer,
                QT_TRANSLATE_NOOP("TimerAutomationHandler",
                    "the timers stopped, but Quillet could not delete the record of %1 (%2): it may come "
                    "back after "
                    "you log out")))
            return unexpected(*unsaved);
    }
    return {};
}

Expected<QString, AutomationError> TimerAutomationHandler::postpone(const QString& id, double seconds)
{
    // NaN, infinities, zero, negative values and anything above TimerArguments::longestLength are
    // refused before the id is looked up.
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > TimerArguments::longestLength)
        return unexpected(error(AutomationError::Kind::InvalidArgument,
            tr("a postponement must be longer than 0 seconds and at most 23:59:59, not %1 seconds")
                .arg(seconds)));
    auto timer = runningTimer(id);
    if (!timer)
        return unexpected(timer.error());
    // A running timer with no executeAt has no time that could be moved.
    if (!(*timer)->executeAt())
        return unexpected(error(AutomationError::Kind::InvalidArgument,
            tr("the timer %1 waits for its program to end: it has no time to move yet").arg(id)));
    (*timer)->postpone(seconds);
    if (auto unsaved = notSaved(**timer,
            QT_TRANSLATE_NOOP("TimerAutomationHandler",
                "the timer %1 was postponed, but Quillet could not save that (%2): it runs at the old time "
                "if Quillet restarts")))
        return unexpected(*unsaved);
    return (*timer)->id();
}

Expected<QString, AutomationError> TimerAutomationHandler::startPreset(const QString& presetId)
{
    if (auto full = refusalWhenFull(m_registry))
        return unexpected(*full);
    auto model = PrefabModels::make();
    if (!model)
        return unexpected(error(AutomationError::Kind::NoSuchPreset, model.error().localizedDescription()));
    // The preset is the first store object whose "id" equals presetId.
    const std::optional<Prefabs> prefab
        = model->store.objects<Prefabs>(Predicate::equals(QStringLiteral("id"), presetId)).first();
    if (!prefab)
        return unexpected(error(AutomationError::Kind::NoSuchPreset,
            tr("no preset has the id %1").arg(TimerArguments::quoted(presetId))));
    // startPrefabTimer returns a timer even when it did not start. Not running with no action type
    // gives InvalidAction; any other failure gives InvalidDate.
    const std::shared_ptr<Scheduler> timer = m_registry.startPrefabTimer(*prefab);
    if (!timer->isRunning()) {
        if (!timer->actionType())
            return unexpected(error(AutomationError::Kind::InvalidAction,
                tr("the preset %1 has no action that Quillet knows").arg(presetId)));
        return unexpected(error(
            AutomationError::Kind::InvalidDate, tr("the preset %1 could not be started").arg(presetId)));
    }
    if (auto unsaved = notSaved(*timer, runsUnsaved))
        return unexpected(*unsaved);
    return timer->id();
}

Expected<std::vector<AutomationPreset>, AutomationError> TimerAutomationHandler::presets()
{
    auto model = PrefabModels::make();
    if (!model)
        return unexpected(error(AutomationError::Kind::NoSuchPreset, model.error().localizedDescription()));
    std::vector<AutomationPreset> presets;
    // Each preset is reported with its id, name and length.
    for (const Prefabs& prefab : model->getAll().toList())
        presets.push_back({ prefab.id, prefab.name, prefab.length });
    return presets;
}

void TimerAutomationHandler::discard(const std::shared_ptr<Scheduler>& timer)
{
    // Removing by id drops the registry's entry for the timer.
    m_registry.removeTimerWithId(timer->id());
}

void TimerAutomationHandler::schedulerDidStart(const Scheduler& scheduler)
{
    m_service.timerStarted(scheduler.id());
}

void TimerAutomationHandler::schedulerDidExecute(const Scheduler& scheduler)
{
    // An executed timer without an action type is reported with an empty action text.
    m_service.timerExecuted(
        scheduler.id(), scheduler.actionType() ? actionText(*scheduler.actionType()) : QString());
}

void TimerAutomationHandler::schedulerDidStop(const Scheduler& scheduler, bool user)
{
    m_service.timerStopped(scheduler.id(), user);
}
