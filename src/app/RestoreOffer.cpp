#include "app/RestoreOffer.h"

#include "engine/ExecutionDate.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "engine/TimerSpec.h"
#include "persistence/DayList.h"
#include "persistence/SchedulersModel.h"
#include "persistence/ScriptsModel.h"
#include "platform/Alerts.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/ProcessWatcher.h"
#include "platform/RunLoop.h"
#include "timerui/TimerWindows.h"

#include <QCoreApplication>

namespace {

constexpr double automaticYesAfter = 60.0;
constexpr int yesButton = 1;

bool deleteRecord(const SchedulerCache& record)
{
    auto model = SchedulersModel::make();
    if (!model) {
        Log::system(model.error().localizedDescription());
        return false;
    }
    if (auto removed = model->remove(record); !removed) {
        Log::system(removed.error().localizedDescription());
        return false;
    }
    return true;
}

// A script timer whose script is gone would fail at its time: it is not restored.
std::optional<ActionsList> restoredAction(const SchedulerCache& record)
{
    std::optional<ActionsList> action = ActionsList::fromActionCode(record.action, record.idScript);
    // Made by a later version of Quillet, perhaps: never run as something else.
    if (!action)
        Log::system(
            QStringLiteral("Timer %1 has the action code %2, which this Quillet does not know: not restored")
                .arg(record.id)
                .arg(record.action));
    if (action && action->isScript()) {
        auto model = ScriptsModel::make();
        if (!model || !model->get(action->scriptId()))
            return std::nullopt;
    }
    return action;
}

// All seven days, those of the record's day list selected.
TimerDays storedDays(const SchedulerCache& record)
{
    TimerDays days = daysFromDayList(record.days);
    for (TimerDaily day : allTimerDays)
        days.try_emplace(day, false);
    return days;
}

// A program that ended while Quillet was not running: its run is missed, never run late.
void reportMissedProgramEnd(const SchedulerCache& record, const ActionsList& action)
{
    Platform::notificationCenter().deliver({ QStringLiteral("Quillet"),
        QCoreApplication::translate(
            "SchedulerViewController", "Action %1 did not executed, sorry", "Notifiation")
            .arg(action.displayName()),
        {} });
    Log::system(QStringLiteral("Timer %1 missed its run: the program it waited for (%2) ended meanwhile")
                    .arg(record.id, record.days));
}

} // namespace

TimerSpec RestoreOffer::specOf(const SchedulerCache& record)
{
    TimerSpec spec;
    spec.mode = timerModeFromRawValue(record.mode).value_or(TimerMode::Relative);
    if (spec.mode == TimerMode::ProgramEnd) {
        spec.program = WatchedProgram::fromRecordText(record.days);
        return spec;
    }
    spec.length = record.length;
    spec.clockTime = record.executeAt.time();
    spec.days = storedDays(record);
    return spec;
}

std::optional<QDateTime> RestoreOffer::restoredExecuteAt(const SchedulerCache& record, const QDateTime& now)
{
    const TimerSpec spec = specOf(record);
    // A Daily timer runs on its next selected day at its clock time.
    if (spec.mode == TimerMode::Daily)
        return ExecutionDate::next(spec, now);
    // A program's end has no next run: only one that ended before the quit still has its run ahead.
    if (spec.mode == TimerMode::ProgramEnd)
        return record.executeAt > now ? std::optional(record.executeAt) : std::nullopt;
    if (record.executeAt > now)
        return record.executeAt;
    // The run it waited for has passed: the one after it, if the mode has one.
    return ExecutionDate::next(spec, now, record.executeAt);
}

void RestoreOffer::offer(
    const QList<SchedulerCache>& records, SchedulerController& registry, TimerWindows& windows)
{
    AlertContent content;
    content.messageText = QCoreApplication::translate("RestoreOffer", "Restore timers", "Alert - Window");
    content.informativeText = QCoreApplication::translate("RestoreOffer",
        "There are some timers that didn't finished last time and are still valid, do you want to continue "
        "running them? (After 60 seconds the timers will start automatically)",
        "Alert - Window");
    content.style = AlertContent::Style::Informational;
    content.buttons = { QCoreApplication::translate("RestoreOffer", "No", "Alert - Window"),
        QCoreApplication::translate("RestoreOffer", "Yes", "Alert - Window") };

    Log::out(QStringLiteral("Offering %1 unfinished timers for restoring").arg(records.size()));
    const std::shared_ptr<Alert> alert = Platform::alerts().make(content);
    // Fires during the modal loop; cancelled the moment the alert is answered, and it can reach no
    // other alert.
    std::unique_ptr<RunLoopTimer> automaticYes
        = Platform::runLoop().once(automaticYesAfter, [shown = std::weak_ptr<Alert>(alert)] {
              if (const auto alert = shown.lock())
                  alert->clickButton(yesButton);
          });
    const AlertResponse response = alert->runModal();
    automaticYes.reset();

    if (response.returnCode == AlertResponse::firstButtonReturn + yesButton) {
        restore(records, registry, windows);
        return;
    }
    for (const SchedulerCache& record : records) {
        if (!deleteRecord(record))
            return;
    }
    windows.newTimer();
}

void RestoreOffer::restore(
    const QList<SchedulerCache>& records, SchedulerController& registry, TimerWindows& windows)
{
    for (const SchedulerCache& record : records) {
        // A second record of a timer restored already: the restored run's record replaced both.
        if (registry.scheduler(record.id))
            continue;
        const TimerSpec spec = specOf(record);
        // Its program still runs (the very process, not another one with its PID): it waits again.
        const bool waits = spec.program && Platform::processWatcher().isRunning(spec.program->identity);
        const std::optional<QDateTime> executeAt
            = waits ? std::nullopt : restoredExecuteAt(record, Platform::now());
        const std::optional<ActionsList> action = restoredAction(record);
        if (spec.mode == TimerMode::ProgramEnd && !waits && !executeAt && action)
            reportMissedProgramEnd(record, *action);
        if ((executeAt || waits) && action) {
            const std::shared_ptr<Scheduler> timer = registry.createScheduler(spec.mode, action, record.id);
            if (auto started = timer->start(spec, executeAt)) {
                windows.show(timer);
                continue;
            } else {
                Log::out(started.error().localizedDescription());
                registry.removeTimerWithId(timer->id());
            }
        }
        if (!deleteRecord(record))
            return;
    }
}
