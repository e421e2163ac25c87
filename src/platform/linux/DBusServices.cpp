#include "platform/linux/DBusServices.h"

#include <QDBusConnectionInterface>

bool DBusServices::isRegistered(const QDBusConnection& bus, const QString& service)
{
    return bus.isConnected() && bus.interface()->isServiceRegistered(service).value();
}
