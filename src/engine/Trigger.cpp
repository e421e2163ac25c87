/*
 * Picks each timer's trigger from its mode and gives the default answers on whether a run is due
 * and how much time is left. ClockTrigger passes its date questions to ExecutionDate::next.
 */
#include "engine/Trigger.h"

#include "engine/ExecutionDate.h"
#include "engine/ProgramEndTrigger.h"
#include "platform/DateComponentsFormatter.h"

Trigger::~Trigger() = default;

std::unique_ptr<Trigger> Trigger::forSpec(const TimerSpec& timerSpec)
{
    // Only ProgramEnd gets its own trigger; every other mode uses the clock rules.
    if (timerSpec.mode == TimerMode::ProgramEnd)
        return std::make_unique<ProgramEndTrigger>(timerSpec);
    return std::make_unique<ClockTrigger>(timerSpec);
}

bool Trigger::isDue(std::optional<qint64> moment, qint64 horizon) const
{
    // Strictly before: with a moment of 1000 ms and a horizon of 1000 ms the run is not due, and a
    // run without a moment is never due.
    return moment && *moment < horizon;
}

QString Trigger::description(const std::optional<QDateTime>& moment, const QDateTime& now) const
{
    if (!moment)
        return {};
    return DateComponentsFormatter::durationText(double(now.msecsTo(*moment)) / 1000.0);
}

std::optional<QDateTime> ClockTrigger::firstMoment(const QDateTime& now) const
{
    return ExecutionDate::next(m_timerSpec, now);
}

std::optional<QDateTime> ClockTrigger::nextMoment(const QDateTime& previous, const QDateTime& now) const
{
    // Unlike firstMoment, the previous run's date is passed on, so the next date can be worked out
    // from it.
    return ExecutionDate::next(m_timerSpec, now, previous);
}
