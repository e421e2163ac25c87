/*
 * Provides an asynchronous call helper and a builder for calls that never activate a service, plus
 * ServiceOwners. ServiceOwners fills its set of owned names from one ListNames answer and then
 * follows owner changes. Callbacks queued with whenKnown() run once that first answer arrives, or
 * at once when there is no connection.
 */
#include "platform/linux/DBusServices.h"

#include <QDBusPendingCallWatcher>

void DBusServices::call(const QDBusConnection& bus, const QDBusMessage& message, int timeout,
    QObject* context, std::function<void(const QDBusMessage&)> then)
{
    // The watcher is parented to context, and the connection uses context too, so both the watcher
    // and the callback go away with it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeout), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
        [then = std::move(then)](QDBusPendingCallWatcher* finished) {
            // deleteLater rather than delete, because the watcher is still emitting finished.
            finished->deleteLater();
            then(finished->reply());
        });
}

QDBusMessage DBusServices::methodCall(const QString& service, const QString& path, const QString& interface,
    const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    message.setAutoStartService(false);
    return message;
}

ServiceOwners::ServiceOwners(const QDBusConnection& bus, const QStringList& services)
{
    m_watcher.setConnection(bus);
    m_watcher.setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    m_watcher.setWatchedServices(services);
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString& service, const QString&, const QString& newOwner) {
            // An empty new owner means the name was released.
            if (newOwner.isEmpty())
                m_owned.remove(service);
            else
                m_owned.insert(service);
            Q_EMIT ownerChanged(service);
        });
    // With no connection nothing can be owned, so the empty set counts as known at once and
    // hasOwner() answers false.
    if (!bus.isConnected()) {
        setKnown();
        return;
    }
    // Changes that come before this answer are older than it, since the bus sends both in order.
    DBusServices::call(bus,
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
            QStringLiteral("ListNames")),
        -1, this, [this, services](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ReplyMessage) {
                // The list replaces whatever the watcher reported earlier, because it is the newer
                // state.
                m_owned.clear();
                for (const QString& name : reply.arguments().value(0).toStringList()) {
                    if (services.contains(name))
                        m_owned.insert(name);
                }
            } else {
                // When ListNames fails, every service counts as owned, so callers try them and
                // learn from their replies instead.
                m_assumeOwned = true;
            }
            setKnown();
        });
}

void ServiceOwners::whenKnown(std::function<void()> then)
{
    if (m_known)
        then();
    else
        m_waiting.push_back(std::move(then));
}

bool ServiceOwners::hasOwner(const QString& service) const
{
    return m_assumeOwned || m_owned.contains(service);
}

void ServiceOwners::setKnown()
{
    m_known = true;
    // A callback may ask for more; those run after these, in order.
    while (!m_waiting.empty()) {
        // Callbacks queued while these run are collected for the next round of the loop, so they
        // run after the current ones.
        auto waiting = std::exchange(m_waiting, {});
        for (auto& then : waiting)
            then();
    }
}
