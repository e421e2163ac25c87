#pragma once

#include "platform/NotificationCenter.h"

#include <memory>

class Scheduler;
class UserNotification;

// The handler of a timer's notification: its button postpones the run it was made for, a click on its
// body shows the timer.
class UserNotificationCenterDelegate
{
public:
    static constexpr double postponeSeconds = 600.0;

    UserNotificationCenterDelegate(std::weak_ptr<Scheduler> scheduler, int run)
        : m_scheduler(std::move(scheduler))
        , m_run(run)
    { }

    // The button postpones the timer by ten minutes while the run it was made for is the timer's current
    // one. A click on the body only asks to show the timer: a glance at a warning must not move a run.
    void userNotificationCenterDidActivateNotification(
        UserNotification& notification, NotificationActivation how);

    // The warning is on screen: the run may come no sooner than a while after it.
    void userNotificationCenterDidDeliverNotification(UserNotification& notification);

    std::shared_ptr<Scheduler> scheduler() const { return m_scheduler.lock(); }
    int run() const { return m_run; }

private:
    // The timer owns its handler; the handler must not keep the timer alive.
    std::weak_ptr<Scheduler> m_scheduler;
    int m_run;
};
