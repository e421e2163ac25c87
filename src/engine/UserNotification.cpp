/*
 * A notification that gives itself to the default UserNotificationCenter, either at once or when
 * its own run-loop timer fires. A delivery date that has been set marks it as handed over, and
 * deliverNow does nothing after that. It must be owned by a shared_ptr, which make ensures,
 * because delivery passes shared_from_this to the center.
 */
#include "engine/UserNotification.h"

#include "engine/UserNotificationCenter.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

std::shared_ptr<UserNotification> UserNotification::make(const QString& title, const QString& content)
{
    // The constructor is private, so make is the only way to get a shared owner for
    // shared_from_this.
    return std::shared_ptr<UserNotification>(new UserNotification(title, content));
}

UserNotification::UserNotification(QString title, QString content)
    : m_title(std::move(title))
    , m_informativeText(std::move(content))
{ }

bool UserNotification::addAdditionalActionWithName(const QString& name)
{
    m_actionButtonTitle = name;
    m_hasActionButton = true;
    m_showsButtons = true;
    return true;
}

void UserNotification::scheduleInternallyAt(const QDateTime& date)
{
    // A date already past is clamped to a zero delay; a date 1500 ms ahead gives 1.5 seconds.
    const double seconds = std::max<qint64>(0, Platform::clock().now().msecsTo(date)) / 1000.0;
    // The timer holds only a weak reference, so a pending timer does not keep the notification
    // alive.
    std::weak_ptr<UserNotification> weakSelf = weak_from_this();
    setInternalTimer(Platform::runLoop().once(seconds, [weakSelf] {
        if (auto self = weakSelf.lock())
            self->deliverNow();
    }));
}

void UserNotification::deliverNow()
{
    // Also true after scheduleAt or an earlier delivery; remove does not clear the date.
    if (m_deliveryDate)
        return;
    // Stops the pending internal timer, so it cannot deliver the notification a second time.
    if (m_internalTimer)
        m_internalTimer->invalidate();
    m_deliveryDate = Platform::clock().now();
    UserNotificationCenter::defaultCenter().scheduleNotification(shared_from_this());
}

void UserNotification::scheduleAt(const QDateTime& date)
{
    m_deliveryDate = date;
    UserNotificationCenter::defaultCenter().scheduleNotification(shared_from_this());
}

void UserNotification::remove()
{
    UserNotificationCenter::defaultCenter().removeNotification(*this);
    if (m_internalTimer)
        m_internalTimer->invalidate();
}

void UserNotification::setInternalTimer(std::unique_ptr<RunLoopTimer> timer)
{
    if (timer)
        m_internalTimer = std::move(timer);
}

UserNotificationContent UserNotification::content() const
{
    // The button title is sent only when addAdditionalActionWithName was called.
    return { m_title, m_informativeText, m_hasActionButton ? m_actionButtonTitle : QString() };
}
