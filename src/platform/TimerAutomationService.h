#pragma once

#include <QString>

class TimerAutomation;

// Offers the running Quillet's timer operations to other programs, and tells them what the timers do.
class TimerAutomationService
{
public:
    virtual ~TimerAutomationService();

    // The operations to offer; nothing offers none (calls are then refused).
    void setHandler(TimerAutomation* handler) { m_handler = handler; }
    TimerAutomation* handler() const { return m_handler; }

    virtual void timerStarted(const QString& id) = 0;
    virtual void timerStopped(const QString& id, bool byUser) = 0;
    virtual void timerExecuted(const QString& id, const QString& action) = 0;

private:
    TimerAutomation* m_handler = nullptr;
};
