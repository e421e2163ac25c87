#pragma once

#include "platform/PowerActions.h"
#include "platform/linux/DBusServices.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

#include <map>
#include <vector>

class QDBusMessage;

// Shuts down, restarts, suspends and hibernates through logind on the system bus, with interactive
// authorisation. Logs out through the desktop's session manager (GNOME, KDE, Xfce) when one is on
// the session bus, else by terminating the caller's own logind session. Locks the screen through the
// desktop's screen saver, else through logind's LockSession for the caller's session. Calls are
// asynchronous, so that an authorisation prompt never blocks the windows; until each has answered,
// the program is told to stay. A refusal is said in a notification and recorded in the error log.
// Asks logind whether hibernation can work once, and again when logind is restarted. Tells of a
// wake-up from logind's PrepareForSleep.
class LogindPowerActions final : public QObject, public PowerActions
{
    Q_OBJECT

public:
    explicit LogindPowerActions(const QDBusConnection& sessionBus = QDBusConnection::sessionBus(),
        const QDBusConnection& systemBus = QDBusConnection::systemBus());

    void perform(PowerAction action) override;
    PowerActionAvailability availability(PowerAction action) const override;
    void whenAvailabilityKnown(std::function<void()> then) override;
    bool hasCallsInFlight() const override { return m_inFlight > 0; }

    // The error codes of the PlatformErrors recorded for a refused action, in errorDomain().
    enum ErrorCode {
        NotAllowed = 1,
        NoService = 2,
        NoAnswer = 3,
        Failed = 4,
    };
    static QString errorDomain();
    // A session's id from the object path logind gives it, whose last element escapes each byte but
    // letters and digits as "_xx": "_32" is session "2".
    static QString sessionIdOf(const QString& path);

private Q_SLOTS:
    void onPrepareForSleep(bool start);

private:
    void askAvailability();
    void logOut();
    void lockScreen();
    // Tries each screen saver's Lock in turn, then logind.
    void lockThrough(std::vector<QDBusMessage> screenSavers);
    void lockSession();
    void send(const QDBusConnection& bus, const QDBusMessage& call, PowerAction action);
    void settle();
    void reportFailure(
        PowerAction action, const QDBusMessage& call, const QString& errorName, const QString& errorMessage);

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    ServiceOwners m_sessionManagers;
    ServiceOwners m_screenSavers;
    QDBusServiceWatcher m_logind;
    int m_inFlight = 0;
    // What logind answered; an action it was not asked about, or did not answer for, is offered.
    std::map<PowerAction, PowerActionAvailability> m_availability;
    int m_availabilityQuestions = 0;
    std::vector<std::function<void()>> m_waitingForAvailability;
};
