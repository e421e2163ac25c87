#pragma once

// What a timer tells its view: once after each of its operations, that its state changed. The view
// then shows all of it again from the timer.
class SchedulerStateDelegate
{
public:
    virtual ~SchedulerStateDelegate();

    virtual void timerDidChange() = 0;
};
