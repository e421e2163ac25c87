#pragma once

#include "engine/SchedulerController.h"
#include "platform/TimerAutomation.h"

#include <optional>

class TimerAutomationService;

// The timer operations that the automation service offers, done as the windows do them: timers made
// by the registry's createScheduler and started as by the Start button (without its question before a
// shutdown or restart). Offers itself to the service while it lives, and tells the service of every
// timer's start, execution and stop.
class TimerAutomationHandler final : public TimerAutomation, public SchedulerObserver
{
public:
    TimerAutomationHandler(SchedulerController& registry, TimerAutomationService& service);
    ~TimerAutomationHandler() override;
    TimerAutomationHandler(const TimerAutomationHandler&) = delete;
    TimerAutomationHandler& operator=(const TimerAutomationHandler&) = delete;

    Expected<std::vector<AutomationTimer>, AutomationError> list() override;
    Expected<QString, AutomationError> start(
        const QString& mode, const QString& action, const QString& when, const QStringList& days) override;
    Expected<void, AutomationError> stop(const QString& id) override;
    Expected<void, AutomationError> stopAll() override;
    Expected<QString, AutomationError> postpone(const QString& id, double seconds) override;
    Expected<QString, AutomationError> startPreset(const QString& presetId) override;
    Expected<std::vector<AutomationPreset>, AutomationError> presets() override;

    void schedulerDidStart(const Scheduler& scheduler) override;
    void schedulerDidExecute(const Scheduler& scheduler) override;
    void schedulerDidStop(const Scheduler& scheduler, bool user) override;

    // "ShutDown", "Restart", "Sleep", "LogOut", or "Script:<id>".
    static QString actionText(const ActionsList& action);

    // Timers made from outside stop here, so that a burst of calls cannot fill the memory; a person
    // never comes near it.
    static constexpr std::size_t maximumTimers = 1000;
    // The refusal of a new timer while the registry holds maximumTimers.
    static std::optional<AutomationError> refusalWhenFull(const SchedulerController& registry);

private:
    Expected<std::shared_ptr<Scheduler>, AutomationError> runningTimer(const QString& id) const;
    // A timer that did not start leaves no trace.
    void discard(const std::shared_ptr<Scheduler>& timer);

    SchedulerController& m_registry;
    TimerAutomationService& m_service;
};
