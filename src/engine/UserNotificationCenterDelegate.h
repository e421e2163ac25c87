#pragma once

#include <memory>

class Scheduler;
class UserNotification;

// The handler of a timer's notification: activating the notification postpones the run it was made
// for.
class UserNotificationCenterDelegate
{
public:
    static constexpr double postponeSeconds = 600.0;

    UserNotificationCenterDelegate(std::weak_ptr<Scheduler> scheduler, int run)
        : m_scheduler(std::move(scheduler))
        , m_run(run)
    { }

    // Postpones the timer by ten minutes, whichever way the notification was activated, while the run
    // it was made for is the timer's current one.
    void userNotificationCenterDidActivateNotification(UserNotification& notification);

    std::shared_ptr<Scheduler> scheduler() const { return m_scheduler.lock(); }
    int run() const { return m_run; }

private:
    // The timer owns its handler; the handler must not keep the timer alive.
    std::weak_ptr<Scheduler> m_scheduler;
    int m_run;
};
