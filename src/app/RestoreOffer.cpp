#include "app/RestoreOffer.h"

#include "engine/ExecutionDate.h"
#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "engine/TimerSpec.h"
#include "persistence/DayList.h"
#include "persistence/RecordStore.h"
#include "persistence/SchedulersModel.h"
#include "persistence/ScriptsModel.h"
#include "platform/Alerts.h"
#include "platform/DateComponentsFormatter.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/ProcessWatcher.h"
#include "platform/RunLoop.h"
#include "timerui/SchedulerViewController.h"
#include "timerui/TimerWindows.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr double automaticYesAfter = 60.0;
constexpr int yesButton = 1;
constexpr qsizetype listedAtMost = 10;

QString actionName(const SchedulerCache& record)
{
    const std::optional<ActionsList> action = ActionsList::fromActionCode(record.action, record.idScript);
    return action ? action->displayName()
                  : QCoreApplication::translate("RestoreOffer", "Unknown action", "Alert - Window");
}

QString clockText(const QTime& time)
{
    return QLocale().toString(time, time.second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

// One line a timer, up to ten, then how many more.
QString listed(const QStringList& lines)
{
    QStringList shown = lines.mid(0, listedAtMost);
    if (lines.size() > listedAtMost)
        shown << QCoreApplication::translate("RestoreOffer", "and %1 more", "Alert - Window")
                     .arg(lines.size() - listedAtMost);
    return shown.join(QLatin1Char('\n'));
}

bool deleteRecords(const QList<SchedulerCache>& records)
{
    auto store = RecordStore::open();
    Expected<void, StoreError> deleted = store ? Expected<void, StoreError>() : unexpected(store.error());
    if (store) {
        deleted = store->write([&](RecordWrite& write) {
            for (const SchedulerCache& record : records)
                write.remove(record);
        });
    }
    if (!deleted)
        Log::system(deleted.error().localizedDescription());
    return bool(deleted);
}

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
    Platform::notificationCenter().deliver(
        { QStringLiteral("Quillet"), SchedulerController::missedRunText(action.displayName()), {} });
    Log::system(QStringLiteral("Timer %1 missed its run: the program it waited for (%2) ended meanwhile")
                    .arg(record.id, record.days));
}

} // namespace

TimerSpec RestoreOffer::timerSpecOf(const SchedulerCache& record)
{
    TimerSpec timerSpec;
    timerSpec.mode = timerModeFromRawValue(record.mode).value_or(TimerMode::Relative);
    if (timerSpec.mode == TimerMode::ProgramEnd) {
        timerSpec.program = WatchedProgram::fromRecordText(record.days);
        return timerSpec;
    }
    timerSpec.length = record.length;
    // The time the user set; a postponed run's executeAt is not it. Records written before the clock
    // time was kept have only executeAt.
    const QTime set = QTime::fromString(record.clockTime, Qt::ISODateWithMs);
    timerSpec.clockTime = set.isValid() ? set : record.executeAt.time();
    timerSpec.days = storedDays(record);
    return timerSpec;
}

std::optional<QDateTime> RestoreOffer::restoredExecuteAt(const SchedulerCache& record, const QDateTime& now)
{
    const TimerSpec timerSpec = timerSpecOf(record);
    // A Daily timer runs on its next selected day at its clock time.
    if (timerSpec.mode == TimerMode::Daily)
        return ExecutionDate::next(timerSpec, now);
    // A program's end has no next run: only one that ended before the quit still has its run ahead.
    if (timerSpec.mode == TimerMode::ProgramEnd)
        return record.executeAt > now ? std::optional(record.executeAt) : std::nullopt;
    if (record.executeAt > now)
        return record.executeAt;
    // The run it waited for has passed: the one after it, if the mode has one.
    return ExecutionDate::next(timerSpec, now, record.executeAt);
}

QString RestoreOffer::describe(const SchedulerCache& record, const QDateTime& now)
{
    const TimerSpec timerSpec = timerSpecOf(record);
    const QString action = actionName(record);
    const std::optional<QDateTime> at = restoredExecuteAt(record, now);
    switch (timerSpec.mode) {
    case TimerMode::Relative:
        return QCoreApplication::translate("RestoreOffer", "%1 in %2", "Alert - Window")
            .arg(action, DateComponentsFormatter::durationText(at ? now.secsTo(*at) : 0));
    case TimerMode::Repeat:
        return QCoreApplication::translate("RestoreOffer", "%1 every %2", "Alert - Window")
            .arg(action, DateComponentsFormatter::durationText(record.length));
    case TimerMode::Absolute:
        return QCoreApplication::translate("RestoreOffer", "%1 at %2", "Alert - Window")
            .arg(action, clockText(timerSpec.clockTime.value_or(QTime())));
    case TimerMode::Daily:
        if (!isEveryDay(timerSpec.days))
            return QCoreApplication::translate("RestoreOffer", "%1 at %2 on %3", "Alert - Window")
                .arg(action, clockText(timerSpec.clockTime.value_or(QTime())),
                    SchedulerViewController::daysText(timerSpec.days));
        return QCoreApplication::translate("RestoreOffer", "%1 daily at %2", "Alert - Window")
            .arg(action, clockText(timerSpec.clockTime.value_or(QTime())));
    case TimerMode::ProgramEnd:
        return QCoreApplication::translate("RestoreOffer", "%1 when %2 ends", "Alert - Window")
            .arg(action, timerSpec.program ? timerSpec.program->name : QString());
    }
    return action;
}

QString RestoreOffer::describeMissed(const SchedulerCache& record)
{
    if (const TimerSpec timerSpec = timerSpecOf(record); timerSpec.mode == TimerMode::ProgramEnd)
        return QCoreApplication::translate("RestoreOffer", "%1 when %2 ended", "Alert - Window")
            .arg(actionName(record), timerSpec.program ? timerSpec.program->name : QString());
    return QCoreApplication::translate("RestoreOffer", "%1 at %2", "Alert - Window")
        .arg(actionName(record), QLocale().toString(record.executeAt, QLocale::ShortFormat));
}

RestoreOffer::Partition RestoreOffer::partition(const QList<SchedulerCache>& records, const QDateTime& now)
{
    Partition parts;
    for (const SchedulerCache& record : records) {
        // A timer whose program still runs waits for its end again.
        const TimerSpec timerSpec = timerSpecOf(record);
        const bool waits
            = timerSpec.program && Platform::processWatcher().isRunning(timerSpec.program->identity);
        (waits || restoredExecuteAt(record, now) ? parts.offered : parts.missed) << record;
    }
    return parts;
}

bool RestoreOffer::offer(
    const QList<SchedulerCache>& records, SchedulerController& registry, TimerWindows& windows)
{
    const QDateTime now = Platform::now();
    const Partition parts = partition(records, now);
    QStringList missedLines;
    for (const SchedulerCache& record : parts.missed)
        missedLines << describeMissed(record);
    const QString missedText = missedLines.isEmpty()
        ? QString()
        : QCoreApplication::translate("RestoreOffer",
              "These timers fell due while Quillet was not running and did not run:", "Alert - Window")
            + QLatin1Char('\n') + listed(missedLines);

    if (parts.offered.isEmpty()) {
        // Nothing to continue: the user still learns what was missed, and the start goes on as any does.
        if (!parts.missed.isEmpty()) {
            AlertContent content;
            content.messageText
                = QCoreApplication::translate("RestoreOffer", "Missed timers", "Alert - Window");
            content.informativeText = missedText;
            content.style = AlertContent::Style::Informational;
            Log::out(QStringLiteral("Telling of %1 missed timers").arg(parts.missed.size()));
            Platform::alerts().make(content)->runModal();
            deleteRecords(parts.missed);
        }
        return false;
    }

    QStringList offeredLines;
    for (const SchedulerCache& record : parts.offered)
        offeredLines << describe(record, now);
    AlertContent content;
    content.messageText = QCoreApplication::translate("RestoreOffer", "Restore timers", "Alert - Window");
    content.informativeText
        = QCoreApplication::translate("RestoreOffer",
              "Some timers did not finish last time and are still valid. Do you want to continue "
              "running them? (They start again automatically after 60 seconds.)",
              "Alert - Window")
        + QStringLiteral("\n\n") + listed(offeredLines);
    if (!missedText.isEmpty())
        content.informativeText += QStringLiteral("\n\n") + missedText;
    content.style = AlertContent::Style::Informational;
    content.buttons = { QCoreApplication::translate("RestoreOffer", "No", "Alert - Window"),
        QCoreApplication::translate("RestoreOffer", "Yes", "Alert - Window") };

    Log::out(QStringLiteral("Offering %1 unfinished timers for restoring").arg(parts.offered.size()));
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
        // The missed ones were told in the offer: deleted here, not told again by the restore.
        deleteRecords(parts.missed);
        restore(parts.offered, registry, windows);
        return windows.anyVisible();
    }
    if (deleteRecords(records))
        windows.newTimer();
    return windows.anyVisible();
}

void RestoreOffer::restore(
    const QList<SchedulerCache>& records, SchedulerController& registry, TimerWindows& windows)
{
    for (const SchedulerCache& record : records) {
        // A second record of a timer restored already: the restored run's record replaced both.
        if (registry.scheduler(record.id))
            continue;
        const TimerSpec timerSpec = timerSpecOf(record);
        // Its program still runs (the very process, not another one with its PID): it waits again.
        const bool waits
            = timerSpec.program && Platform::processWatcher().isRunning(timerSpec.program->identity);
        const std::optional<QDateTime> executeAt
            = waits ? std::nullopt : restoredExecuteAt(record, Platform::now());
        const std::optional<ActionsList> action = restoredAction(record);
        if (timerSpec.mode == TimerMode::ProgramEnd && !waits && !executeAt && action)
            reportMissedProgramEnd(record, *action);
        if ((executeAt || waits) && action) {
            const std::shared_ptr<Scheduler> timer
                = registry.createScheduler(timerSpec.mode, action, record.id);
            if (auto started = timer->start(timerSpec, executeAt)) {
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
