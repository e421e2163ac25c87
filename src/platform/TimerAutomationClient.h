#pragma once

#include "platform/TimerAutomation.h"

// The timer operations of the running Quillet, called from another process.
class TimerAutomationClient : public TimerAutomation
{
public:
    // Whether a Quillet runs now.
    virtual bool isRunning() = 0;
    // Starts Quillet without a window when none runs, and waits until it answers.
    virtual Expected<void, AutomationError> launch() = 0;
};
