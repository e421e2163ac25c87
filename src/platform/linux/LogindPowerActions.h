#pragma once

#include "platform/PowerActions.h"
#include "platform/linux/DBusServices.h"

#include <QDBusConnection>
#include <QObject>

class QDBusMessage;

// Shuts down, restarts and suspends through logind on the system bus, with interactive
// authorisation. Logs out through the desktop's session manager (GNOME, KDE, Xfce) when one is on
// the session bus, else by terminating the caller's own logind session. Calls are asynchronous, so
// that an authorisation prompt never blocks the windows; until each has answered, the program is
// told to stay. A refusal is said in a notification and recorded in the error log. Tells of a
// wake-up from logind's PrepareForSleep.
class LogindPowerActions final : public QObject, public PowerActions
{
    Q_OBJECT

public:
    explicit LogindPowerActions(const QDBusConnection& sessionBus = QDBusConnection::sessionBus(),
        const QDBusConnection& systemBus = QDBusConnection::systemBus());

    void perform(PowerAction action) override;
    bool hasCallsInFlight() const override { return m_inFlight > 0; }

    // The error codes of the PlatformErrors recorded for a refused action, in errorDomain().
    enum ErrorCode {
        NotAllowed = 1,
        NoService = 2,
        NoAnswer = 3,
        Failed = 4,
    };
    static QString errorDomain();

private Q_SLOTS:
    void onPrepareForSleep(bool start);

private:
    void logOut();
    void send(const QDBusConnection& bus, const QDBusMessage& call, PowerAction action);
    void settle();
    void reportFailure(
        PowerAction action, const QDBusMessage& call, const QString& errorName, const QString& errorMessage);

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    ServiceOwners m_sessionManagers;
    int m_inFlight = 0;
};
