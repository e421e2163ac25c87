#include "platform/linux/LogindPowerActions.h"

#include "platform/CrashReporter.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDBusMessage>

namespace {

const QString logindService = QStringLiteral("org.freedesktop.login1");

// An authorisation prompt may stay open for a while; the call must not give up under it. The
// program waits for the answer as long before it ends.
constexpr int powerCallTimeout = 5 * 60 * 1000;

QDBusMessage managerCall(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(logindService,
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"), method);
    call << true; // interactive: polkit may ask the user
    return call;
}

struct SessionManager
{
    QString service;
    QString path;
    QString interface;
    QString method;
    QVariantList arguments;
};

// Graceful log-outs of the desktops, tried in this order; each asks no further question.
QList<SessionManager> sessionManagers()
{
    return {
        { QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
            QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Logout"), { quint32(1) } },
        { QStringLiteral("org.kde.Shutdown"), QStringLiteral("/Shutdown"), QStringLiteral("org.kde.Shutdown"),
            QStringLiteral("logout"), {} },
        { QStringLiteral("org.xfce.SessionManager"), QStringLiteral("/org/xfce/SessionManager"),
            QStringLiteral("org.xfce.Session.Manager"), QStringLiteral("Logout"), { false, true } },
    };
}

QStringList sessionManagerServices()
{
    QStringList services;
    for (const SessionManager& manager : sessionManagers())
        services << manager.service;
    return services;
}

struct Reason
{
    LogindPowerActions::ErrorCode code;
    QString words;
};

Reason reasonFor(const QString& errorName, const QString& errorMessage, const QString& service)
{
    static const QStringList notAllowed {
        QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
        QStringLiteral("org.freedesktop.DBus.Error.AuthFailed"),
        QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"),
        QStringLiteral("org.freedesktop.PolicyKit1.Error.NotAuthorized"),
        QStringLiteral("org.freedesktop.PolicyKit1.Error.Cancelled"),
    };
    static const QStringList noService {
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
    };
    static const QStringList noAnswer {
        QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
        QStringLiteral("org.freedesktop.DBus.Error.Timeout"),
        QStringLiteral("org.freedesktop.DBus.Error.TimedOut"),
    };
    using Code = LogindPowerActions::ErrorCode;
    if (notAllowed.contains(errorName))
        return { Code::NotAllowed,
            QCoreApplication::translate("LogindPowerActions", "you are not allowed to do this") };
    if (noService.contains(errorName)) {
        if (service == logindService)
            return { Code::NoService,
                QCoreApplication::translate(
                    "LogindPowerActions", "the system's login manager is not running") };
        return { Code::NoService,
            QCoreApplication::translate(
                "LogindPowerActions", "the desktop's session manager is not running") };
    }
    if (noAnswer.contains(errorName))
        return { Code::NoAnswer, QCoreApplication::translate("LogindPowerActions", "it did not answer") };
    return { Code::Failed,
        QCoreApplication::translate("LogindPowerActions", "it failed (%1)")
            .arg(errorMessage.isEmpty() ? errorName : errorMessage) };
}

} // namespace

QString LogindPowerActions::errorDomain()
{
    return QStringLiteral("com.Vendane.Quillet.PowerActions");
}

LogindPowerActions::LogindPowerActions(const QDBusConnection& sessionBus, const QDBusConnection& systemBus)
    : m_sessionBus(sessionBus)
    , m_systemBus(systemBus)
    , m_sessionManagers(sessionBus, sessionManagerServices())
{
    if (m_systemBus.isConnected()) {
        m_systemBus.connect(logindService, QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
            SLOT(onPrepareForSleep(bool)));
    }
}

void LogindPowerActions::perform(PowerAction action)
{
    switch (action) {
    case PowerAction::ShutDown:
        send(m_systemBus, managerCall(QStringLiteral("PowerOff")), action);
        return;
    case PowerAction::Restart:
        send(m_systemBus, managerCall(QStringLiteral("Reboot")), action);
        return;
    case PowerAction::Sleep:
        send(m_systemBus, managerCall(QStringLiteral("Suspend")), action);
        return;
    case PowerAction::LogOut:
        logOut();
        return;
    }
}

void LogindPowerActions::onPrepareForSleep(bool start)
{
    if (!start)
        didWake();
}

void LogindPowerActions::logOut()
{
    // In flight already while the session managers are looked up.
    ++m_inFlight;
    m_sessionManagers.whenKnown([this] {
        const auto managers = sessionManagers();
        const auto manager = std::find_if(managers.begin(), managers.end(),
            [this](const SessionManager& manager) { return m_sessionManagers.hasOwner(manager.service); });
        if (manager != managers.end()) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                manager->service, manager->path, manager->interface, manager->method);
            call.setArguments(manager->arguments);
            send(m_sessionBus, call, PowerAction::LogOut);
        } else {
            send(m_systemBus,
                QDBusMessage::createMethodCall(logindService,
                    QStringLiteral("/org/freedesktop/login1/session/auto"),
                    QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Terminate")),
                PowerAction::LogOut);
        }
        settle();
    });
}

void LogindPowerActions::send(const QDBusConnection& bus, const QDBusMessage& call, PowerAction action)
{
    if (!bus.isConnected()) {
        reportFailure(action, call, QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
            bus.lastError().message());
        return;
    }
    ++m_inFlight;
    DBusServices::call(bus, call, powerCallTimeout, this, [this, action, call](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage)
            reportFailure(action, call, reply.errorName(), reply.errorMessage());
        settle();
    });
}

void LogindPowerActions::settle()
{
    if (--m_inFlight == 0)
        callsSettled();
}

void LogindPowerActions::reportFailure(
    PowerAction action, const QDBusMessage& call, const QString& errorName, const QString& errorMessage)
{
    Log::system(QStringLiteral("Could not %1: %2.%3 failed: %4 (%5)")
                    .arg(powerActionName(action), call.interface(), call.member(), errorMessage, errorName));
    const Reason reason = reasonFor(errorName, errorMessage, call.service());
    const QString text = tr("Quillet could not %1: %2").arg(powerActionWords(action), reason.words);
    Platform::notificationCenter().deliver({ QStringLiteral("Quillet"), text, {} });
    Platform::crashReporter().recordError({ errorDomain(), int(reason.code),
        { { QStringLiteral("action"), powerActionName(action) }, { QStringLiteral("dbusError"), errorName },
            { QStringLiteral("dbusMessage"), errorMessage } },
        text });
}
