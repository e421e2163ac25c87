#include "engine/UserNotificationCenterDelegate.h"

#include "engine/Scheduler.h"

void UserNotificationCenterDelegate::userNotificationCenterDidActivateNotification(UserNotification&)
{
    const std::shared_ptr<Scheduler> scheduler = m_scheduler.lock();
    if (scheduler && scheduler->isRunning() && scheduler->run() == m_run)
        scheduler->postpone(postponeSeconds);
}
