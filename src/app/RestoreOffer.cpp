#include "app/RestoreOffer.h"

#include "engine/ExecutionDate.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "persistence/DayList.h"
#include "persistence/SchedulersModel.h"
#include "persistence/ScriptsModel.h"
#include "platform/Alerts.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/RunLoop.h"

#include <QCoreApplication>

namespace {

constexpr double automaticYesAfter = 60.0;
constexpr int maximumRepeatAdditions = 1000;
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

void openNewTimerWindow(SchedulerController& registry)
{
    registry.createScheduler(
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, false, std::nullopt);
}

// A script timer whose script is gone would fail at its time: it is not restored.
std::optional<ActionsList> restoredAction(const SchedulerCache& record)
{
    std::optional<ActionsList> action = ActionsList::fromActionCode(record.action, record.idScript);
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

} // namespace

std::optional<QDateTime> RestoreOffer::restoredExecuteAt(const SchedulerCache& record, const QDateTime& now)
{
    QDateTime executeAt = record.executeAt;
    switch (timerModeFromRawValue(record.mode).value_or(TimerMode::Relative)) {
    case TimerMode::Repeat:
        for (int added = 0; added < maximumRepeatAdditions && executeAt < now; ++added)
            executeAt = executeAt.addMSecs(std::llround(record.length * 1000.0));
        break;
    case TimerMode::Daily: {
        const TimerDays days = storedDays(record);
        // The same rule as after a run: the next selected day at the clock time, strictly after now.
        const std::optional<QDateTime> next = ExecutionDate::dailyAfter(days, record.executeAt.time(), now);
        if (!next)
            return std::nullopt;
        executeAt = *next;
        break;
    }
    case TimerMode::Relative:
    case TimerMode::Absolute:
        break;
    }
    if (executeAt <= now)
        return std::nullopt;
    return executeAt;
}

void RestoreOffer::offer(const QList<SchedulerCache>& records, SchedulerController& registry)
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
        restore(records, registry);
        return;
    }
    for (const SchedulerCache& record : records) {
        if (!deleteRecord(record))
            return;
    }
    openNewTimerWindow(registry);
}

void RestoreOffer::restore(const QList<SchedulerCache>& records, SchedulerController& registry)
{
    for (const SchedulerCache& record : records) {
        const std::optional<QDateTime> executeAt = restoredExecuteAt(record, Platform::now());
        const std::optional<ActionsList> action = restoredAction(record);
        if (executeAt && action) {
            const std::optional<TimerMode> mode = timerModeFromRawValue(record.mode);
            // Shown once started: a stopped timer's window would set the dates from its picker.
            auto timer = registry.createScheduler(
                mode, record.startedAt, executeAt, action, false, false, record.length);
            if (mode == TimerMode::Daily) {
                // Its own days, not all seven: a Monday-and-Wednesday timer stays one.
                timer->setDays(storedDays(record));
                timer->setClockTime(record.executeAt.time());
            }
            if (auto scheduled = timer->schedule(); !scheduled)
                Log::out(scheduled.error().localizedDescription());
            timer->showWindow();
        }
        if (!deleteRecord(record))
            return;
    }
}
