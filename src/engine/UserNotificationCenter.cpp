/*
 * One process-wide center that passes notifications to the platform's notification center and
 * keeps weak links from delivered ids back to the notifications. Every call to defaultCenter
 * checks whether the platform center or its service has changed and binds to the new one.
 * Activations are looked up by id and go to the notification's handler.
 */
#include "engine/UserNotificationCenter.h"

#include "engine/UserNotification.h"
#include "engine/UserNotificationCenterDelegate.h"
#include "platform/Platform.h"

UserNotificationCenter& UserNotificationCenter::defaultCenter()
{
    static UserNotificationCenter center;
    // Runs on every call, so a replaced platform center is picked up before any delivery.
    center.bindToPlatform();
    return center;
}

void UserNotificationCenter::bindToPlatform()
{
    const std::shared_ptr<NotificationCenter>& service = Platform::services().notificationCenter;
    NotificationCenter* platform = &Platform::notificationCenter();
    // Comparing only the pointer could mistake a new service at a dead one's address for the old
    // one, so the service is checked too.
    if (platform == m_bound && m_boundService.lock() == service)
        return;
    m_bound = platform;
    m_boundService = service;
    // Ids from the previous center mean nothing to the new one, so activations for them are
    // ignored from now on.
    m_delivered.clear();
    platform->setActivationHandler(
        [this](NotificationCenter::Id id, NotificationActivation how) { activate(id, how); });
}

void UserNotificationCenter::scheduleNotification(const std::shared_ptr<UserNotification>& notification)
{
    // A notification delivered before is taken off first, so its old id does not stay on screen or
    // in the map.
    if (notification->deliveredId)
        removeNotification(*notification);
    const NotificationCenter::Id id = m_bound->deliver(notification->content());
    notification->deliveredId = id;
    // A weak link, so the map does not keep a finished notification alive.
    m_delivered[id] = notification;
    if (const auto handler = notification->handler())
        handler->userNotificationCenterDidDeliverNotification(*notification);
}

void UserNotificationCenter::removeNotification(UserNotification& notification)
{
    if (!notification.deliveredId)
        return;
    // The id is cleared before the platform call, so a second remove finds nothing to do.
    const NotificationCenter::Id id = *std::exchange(notification.deliveredId, std::nullopt);
    m_delivered.erase(id);
    m_bound->remove(id);
}

void UserNotificationCenter::activate(NotificationCenter::Id id, NotificationActivation how)
{
    const auto it = m_delivered.find(id);
    if (it == m_delivered.end())
        return;
    const std::shared_ptr<UserNotification> notification = it->second.lock();
    if (!notification)
        return;
    if (const auto handler = notification->handler())
        handler->userNotificationCenterDidActivateNotification(*notification, how);
}
