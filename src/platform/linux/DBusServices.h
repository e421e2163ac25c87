#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What the D-Bus backends share.
namespace DBusServices {

// Sends the call without waiting; `then` gets the reply or the error on the event loop, unless
// `context` is gone by then.
void call(const QDBusConnection& bus, const QDBusMessage& message, int timeout, QObject* context,
    std::function<void(const QDBusMessage&)> then);

// A method call that never starts a service by activation.
QDBusMessage methodCall(const QString& service, const QString& path, const QString& interface,
    const QString& method, const QVariantList& arguments = {});

// The next of the ids a backend hands out for what it holds: never 0, never one still in use.
template<typename Id, typename InUse> Id nextUnusedId(Id& last, InUse inUse)
{
    do {
        ++last;
    } while (last == 0 || inUse(last));
    return last;
}

} // namespace DBusServices

// Which of some services have an owner on a bus. The bus is asked once, without waiting, and the
// answer is then kept up to date from NameOwnerChanged, so that no call has to ask again.
class ServiceOwners final : public QObject
{
    Q_OBJECT

public:
    ServiceOwners(const QDBusConnection& bus, const QStringList& services);

    bool isKnown() const { return m_known; }
    // Runs `then` once the owners are known: at once if they are, else when the bus has answered,
    // in the order of the requests.
    void whenKnown(std::function<void()> then);
    // Whether the service has an owner, as far as known; true when the bus could not tell.
    bool hasOwner(const QString& service) const;

Q_SIGNALS:
    void ownerChanged(const QString& service);

private:
    void setKnown();

    QDBusServiceWatcher m_watcher;
    QSet<QString> m_owned;
    bool m_known = false;
    bool m_assumeOwned = false;
    std::vector<std::function<void()>> m_waiting;
};
