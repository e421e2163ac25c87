/*
 * Turns a timer notification's events into Scheduler calls, doing nothing once the scheduler is
 * gone.
 */
#include "engine/UserNotificationCenterDelegate.h"

#include "engine/Scheduler.h"

void UserNotificationCenterDelegate::userNotificationCenterDidDeliverNotification(UserNotification&)
{
    if (const std::shared_ptr<Scheduler> scheduler = m_scheduler.lock())
        scheduler->warningPosted(m_run);
}

void UserNotificationCenterDelegate::userNotificationCenterDidActivateNotification(
    UserNotification&, NotificationActivation how)
{
    const std::shared_ptr<Scheduler> scheduler = m_scheduler.lock();
    if (!scheduler)
        return;
    // Any activation other than a click on the body counts as the button.
    if (how == NotificationActivation::ContentClicked)
        scheduler->askToBeShown();
    else if (scheduler->isRunning() && scheduler->run() == m_run)
        scheduler->postpone(postponeSeconds);
}
