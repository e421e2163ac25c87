/*
 * Implements the workspace over the session bus. Whether a program runs is whether its bundle
 * identifier is an owned bus name. A distributed notification goes out as a broadcast signal. URLs
 * go to the desktop through Qt. Failures to post or open are logged, not reported to the caller.
 */
#include "platform/linux/DBusWorkspace.h"

#include "platform/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>

const QString DBusWorkspace::path = QStringLiteral("/com/Vendane/DistributedNotifications");
const QString DBusWorkspace::interface = QStringLiteral("com.Vendane.DistributedNotifications");

DBusWorkspace::DBusWorkspace(const QDBusConnection& sessionBus)
    : m_bus(sessionBus)
{ }

// A disconnected bus answers false, as if the program were not running.
bool DBusWorkspace::isRunning(const QString& bundleIdentifier) const
{
    // Asked once at launch, before any window: waiting for the bus there holds up nothing.
    return m_bus.isConnected() && m_bus.interface()->isServiceRegistered(bundleIdentifier).value();
}

void DBusWorkspace::postDistributedNotification(const QString& name, const QString& object)
{
    // The signal has no destination, so it reaches every connection whose match rule names this
    // path, interface and member.
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, QStringLiteral("Posted"));
    signal << name << object;
    // send only queues the message; false means it could not even be queued, for example on a
    // disconnected bus.
    if (!m_bus.send(signal))
        Log::out(QStringLiteral("The notification %1 could not be posted: %2")
                     .arg(name, m_bus.lastError().message()));
}

bool DBusWorkspace::openUrl(const QUrl& url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    Log::out(QStringLiteral("Could not open %1").arg(url.toDisplayString()));
    return false;
}
