#pragma once

#include <QDBusConnection>
#include <QString>

// What the D-Bus backends share.
namespace DBusServices {

// Whether the service has an owner on the bus now; false on a bus that is not connected.
bool isRegistered(const QDBusConnection& bus, const QString& service);

// The next of the ids a backend hands out for what it holds: never 0, never one still in use.
template<typename Id, typename InUse> Id nextUnusedId(Id& last, InUse inUse)
{
    do {
        ++last;
    } while (last == 0 || inUse(last));
    return last;
}

} // namespace DBusServices
