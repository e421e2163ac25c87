#pragma once

#include "engine/TimerError.h"
#include "engine/TimerSpec.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What brings a timer's runs. The timer asks it for the moment of its first run and of the run after
// each one, the registry's check whether a run is due, the menus how to say when it comes. The date
// rules of the four modes are one trigger (ClockTrigger); a run that waits for something else than the
// clock is another one, which tells its moment through the handler once it knows it.
class Trigger
{
public:
    virtual ~Trigger();

    // The trigger of the mode of `timerSpec`.
    static std::unique_ptr<Trigger> forSpec(const TimerSpec& timerSpec);

    // The first run of a timer started at `now`. Nothing when there is none, or while it waits (see
    // waits()).
    virtual std::optional<QDateTime> firstMoment(const QDateTime& now) const = 0;
    // The run after one due at `previous`; nothing when the timer ends with that run.
    virtual std::optional<QDateTime> nextMoment(const QDateTime& previous, const QDateTime& now) const = 0;
    // Whether a run without a moment waits for one rather than having none.
    virtual bool waits() const { return false; }
    // Why a run cannot start now, where the trigger knows better than "no date".
    virtual std::optional<TimerError> refusal() const { return std::nullopt; }
    // The run has started without a moment: wait for it from now on, until the trigger goes.
    virtual void startWaiting() { }
    // Whether the run due at `moment` (milliseconds since the epoch, when it has one) acts before
    // `horizon`.
    virtual bool isDue(std::optional<qint64> moment, qint64 horizon) const;
    // When the run comes, for the menus and lists: the time left.
    virtual QString description(const std::optional<QDateTime>& moment, const QDateTime& now) const;

    // Told the moment of a run that waited for it.
    void setMomentHandler(std::function<void(const QDateTime&)> handler)
    {
        m_momentHandler = std::move(handler);
    }

protected:
    void momentArrived(const QDateTime& moment)
    {
        if (m_momentHandler)
            m_momentHandler(moment);
    }

private:
    std::function<void(const QDateTime&)> m_momentHandler;
};

// Relative, Absolute, Repeat and Daily: the dates of ExecutionDate::next.
class ClockTrigger final : public Trigger
{
public:
    explicit ClockTrigger(TimerSpec timerSpec)
        : m_timerSpec(std::move(timerSpec))
    { }

    std::optional<QDateTime> firstMoment(const QDateTime& now) const override;
    std::optional<QDateTime> nextMoment(const QDateTime& previous, const QDateTime& now) const override;

private:
    TimerSpec m_timerSpec;
};
