#pragma once

#include "engine/Trigger.h"

class ProcessWatch;

// A run that comes when a program ends: the program's end is the warning's moment, and the action
// follows the lead time later, never sooner than `shortestLead`, so that the warning can still be
// answered. One run; the timer ends with it.
class ProgramEndTrigger final : public Trigger
{
public:
    static constexpr int shortestLead = 10;

    explicit ProgramEndTrigger(TimerSpec timerSpec);
    ~ProgramEndTrigger() override;

    std::optional<QDateTime> firstMoment(const QDateTime&) const override { return std::nullopt; }
    std::optional<QDateTime> nextMoment(const QDateTime&, const QDateTime&) const override
    {
        return std::nullopt;
    }
    bool waits() const override { return true; }
    std::optional<TimerError> refusal() const override;
    void startWaiting() override;
    // "when rsync ends" while it waits; the time left once the program has ended.
    QString description(const std::optional<QDateTime>& moment, const QDateTime& now) const override;

    // The program as texts name it: "rsync (4242)".
    static QString programText(const WatchedProgram& program);
    // The timer view's mode label: "When rsync (4242) ends".
    static QString labelText(const WatchedProgram& program);
    // How long after a program's end its timer acts.
    static int leadSeconds();

private:
    void programEnded();

    TimerSpec m_timerSpec;
    std::unique_ptr<ProcessWatch> m_watch;
};
