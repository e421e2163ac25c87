/*
 * Performs power actions asynchronously over D-Bus. Each call in flight is counted, and
 * callsSettled is called when the count returns to zero. Shut down, restart, sleep, hibernate and
 * hybrid sleep are single logind Manager calls. Log-out and lock first wait until the session bus
 * owners are known, then use a session manager or screen saver, falling back to logind. Every
 * failure, whether a disconnected bus or an error reply, goes through reportFailure, which turns
 * the D-Bus error name into a code and words for a notification and the error log.
 */
#include "platform/linux/LogindPowerActions.h"

#include "platform/CrashReporter.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>

#include <cctype>

namespace {

const QString logindService = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString logindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");

// An authorisation prompt may stay open for a while; the call must not give up under it. The
// program waits for the answer as long before it ends.
constexpr int powerCallTimeout = 5 * 60 * 1000;
// Questions that ask nobody: a command line start waits for the answers.
constexpr int questionTimeout = 5000;
// A screen saver that does not answer this soon is passed over for logind.
constexpr int screenSaverTimeout = 10000;

// Each logind power call built here carries one argument, the interactive flag.
QDBusMessage managerCall(const QString& method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(logindService, logindPath, logindManager, method);
    call << true; // interactive: polkit may ask the user
    return call;
}

// logind's answers to CanHibernate and CanHybridSleep.
PowerActionAvailability availabilityOf(const QString& answer)
{
    // Any other answer, "yes" among them, counts as Available.
    if (answer == QLatin1String("challenge"))
        return PowerActionAvailability::NeedsAuthorisation;
    if (answer == QLatin1String("no"))
        return PowerActionAvailability::NotAllowed;
    if (answer == QLatin1String("na"))
        return PowerActionAvailability::NotSupported;
    return PowerActionAvailability::Available;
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

// The bus names whose owners are watched, in the same order as sessionManagers().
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

// Example: a polkit NotAuthorized error gives NotAllowed. ServiceUnknown from a call to logind
// gives NoService with the login manager's words, and from any other service the session manager's
// words. An unlisted error name gives Failed with the message, or with the name when the message
// is empty.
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

QString LogindPowerActions::sessionIdOf(const QString& path)
{
    // Example: the path ending "/session/_31_34" has the label "_31_34". Each "_" followed by two
    // hex digits becomes that byte, giving "14". A "_" without two hex digits after it is copied
    // unchanged.
    const QByteArray label = path.section(QLatin1Char('/'), -1).toLatin1();
    QByteArray id;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == '_' && i + 2 < label.size() && std::isxdigit(uchar(label[i + 1]))
            && std::isxdigit(uchar(label[i + 2]))) {
            id.append(char(label.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        } else {
            id.append(label[i]);
        }
    }
    // The collected bytes are read as UTF-8.
    return QString::fromUtf8(id);
}

LogindPowerActions::LogindPowerActions(const QDBusConnection& sessionBus, const QDBusConnection& systemBus)
    : m_sessionBus(sessionBus)
    , m_systemBus(systemBus)
    , m_sessionManagers(sessionBus, sessionManagerServices())
    , m_screenSavers(sessionBus, { screenSaverService })
    , m_logind(logindService, systemBus, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Without a system bus, no PrepareForSleep signal is subscribed to, so no wake-up is ever
    // told.
    if (m_systemBus.isConnected()) {
        m_systemBus.connect(logindService, logindPath, logindManager, QStringLiteral("PrepareForSleep"), this,
            SLOT(onPrepareForSleep(bool)));
    }
    // A logind that was restarted (or upgraded) may answer otherwise.
    connect(&m_logind, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& newOwner) {
            // An empty new owner means logind left the bus; questions are asked again only when it
            // has a new owner.
            if (!newOwner.isEmpty())
                askAvailability();
        });
    askAvailability();
}

PowerActionAvailability LogindPowerActions::availability(PowerAction action) const
{
    const auto known = m_availability.find(action);
    return known == m_availability.end() ? PowerActionAvailability::Available : known->second;
}

void LogindPowerActions::whenAvailabilityKnown(std::function<void()> then)
{
    // With no question outstanding, the callback runs at once, before this returns. Otherwise it
    // waits for the last answer.
    if (m_availabilityQuestions == 0)
        then();
    else
        m_waitingForAvailability.push_back(std::move(then));
}

void LogindPowerActions::askAvailability()
{
    // Nothing is asked, so the count of questions is unchanged, and waiters run at once if none
    // was outstanding.
    if (!m_systemBus.isConnected())
        return;
    const std::pair<PowerAction, QString> questions[] = {
        { PowerAction::Hibernate, QStringLiteral("CanHibernate") },
        { PowerAction::HybridSleep, QStringLiteral("CanHybridSleep") },
    };
    for (const auto& [action, method] : questions) {
        // Counted per question, so both answers must arrive before the waiters run. If questions
        // are asked again while answers are pending, the count simply grows.
        ++m_availabilityQuestions;
        const QDBusMessage call = DBusServices::methodCall(logindService, logindPath, logindManager, method);
        DBusServices::call(
            m_systemBus, call, questionTimeout, this, [this, action, method](const QDBusMessage& reply) {
                if (reply.type() == QDBusMessage::ReplyMessage) {
                    m_availability[action] = availabilityOf(reply.arguments().value(0).toString());
                } else {
                    // Offered: should it fail, the failure is told then.
                    Log::system(QStringLiteral("%1.%2 failed: %3 (%4)")
                                    .arg(logindManager, method, reply.errorMessage(), reply.errorName()));
                    m_availability.erase(action);
                }
                if (--m_availabilityQuestions > 0)
                    return;
                // std::exchange empties the list before the callbacks run. A callback that calls
                // whenAvailabilityKnown again therefore runs at once, since the count is zero,
                // instead of being added to the list being walked.
                for (const auto& then : std::exchange(m_waitingForAvailability, {}))
                    then();
            });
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
    case PowerAction::Hibernate:
        send(m_systemBus, managerCall(QStringLiteral("Hibernate")), action);
        return;
    case PowerAction::HybridSleep:
        send(m_systemBus, managerCall(QStringLiteral("HybridSleep")), action);
        return;
    case PowerAction::LockScreen:
        lockScreen();
        return;
    }
}

void LogindPowerActions::onPrepareForSleep(bool start)
{
    // PrepareForSleep is sent with true before sleeping and with false after waking; only waking
    // is passed on.
    if (!start)
        didWake();
}

void LogindPowerActions::logOut()
{
    // In flight already while the session managers are looked up.
    ++m_inFlight;
    m_sessionManagers.whenKnown([this] {
        const auto managers = sessionManagers();
        // The first manager in list order whose name has an owner is used.
        const auto manager = std::find_if(managers.begin(), managers.end(),
            [this](const SessionManager& manager) { return m_sessionManagers.hasOwner(manager.service); });
        if (manager != managers.end()) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                manager->service, manager->path, manager->interface, manager->method);
            call.setArguments(manager->arguments);
            send(m_sessionBus, call, PowerAction::LogOut);
        } else {
            // No listed session manager is on the session bus, so logind's Session.Terminate ends
            // the session.
            send(m_systemBus,
                QDBusMessage::createMethodCall(logindService,
                    QStringLiteral("/org/freedesktop/login1/session/auto"),
                    QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Terminate")),
                PowerAction::LogOut);
        }
        // Runs after send has counted its own call, so releasing the lookup's count does not reach
        // zero in between, unless send failed at once.
        settle();
    });
}

void LogindPowerActions::lockScreen()
{
    // Counts the lookup of the screen saver's owner, as logOut does; settle at the end of the
    // callback releases it.
    ++m_inFlight;
    m_screenSavers.whenKnown([this] {
        std::vector<QDBusMessage> screenSavers;
        // Both object paths are queued; lockThrough stops at the first one that answers without an
        // error.
        if (m_screenSavers.hasOwner(screenSaverService)) {
            for (const QString& path :
                { QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver") }) {
                screenSavers.push_back(DBusServices::methodCall(
                    screenSaverService, path, screenSaverService, QStringLiteral("Lock")));
            }
        }
        lockThrough(std::move(screenSavers));
        settle();
    });
}

void LogindPowerActions::lockThrough(std::vector<QDBusMessage> screenSavers)
{
    // An empty list or a disconnected session bus falls through to logind.
    if (screenSavers.empty() || !m_sessionBus.isConnected()) {
        lockSession();
        return;
    }
    // The front call is taken off, and the rest travel with the callback. Its own count keeps the
    // total above zero until the reply, even while the caller's settle runs.
    const QDBusMessage call = screenSavers.front();
    screenSavers.erase(screenSavers.begin());
    ++m_inFlight;
    DBusServices::call(m_sessionBus, call, screenSaverTimeout, this,
        [this, call, rest = std::move(screenSavers)](const QDBusMessage& reply) {
            // On an error, the next screen saver, or logind, is started before this call's settle,
            // so the count does not reach zero between attempts. A success is silent.
            if (reply.type() != QDBusMessage::ReplyMessage) {
                Log::system(QStringLiteral("%1.Lock at %2 failed: %3 (%4)")
                                .arg(call.interface(), call.path(), reply.errorMessage(), reply.errorName()));
                lockThrough(rest);
            }
            settle();
        });
}

void LogindPowerActions::lockSession()
{
    // The session is looked up by this program's process id. LockSession then needs the id decoded
    // from the returned path.
    const QDBusMessage call = DBusServices::methodCall(logindService, logindPath, logindManager,
        QStringLiteral("GetSessionByPID"), { quint32(QCoreApplication::applicationPid()) });
    // The message is still built when the bus is down, so that the failure names the method that
    // could not be called.
    if (!m_systemBus.isConnected()) {
        reportFailure(PowerAction::LockScreen, call,
            QStringLiteral("org.freedesktop.DBus.Error.Disconnected"), m_systemBus.lastError().message());
        return;
    }
    ++m_inFlight;
    DBusServices::call(m_systemBus, call, questionTimeout, this, [this, call](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ReplyMessage) {
            // The reply's first argument is the session's object path.
            const QString session = sessionIdOf(reply.arguments().value(0).value<QDBusObjectPath>().path());
            send(m_systemBus,
                DBusServices::methodCall(
                    logindService, logindPath, logindManager, QStringLiteral("LockSession"), { session }),
                PowerAction::LockScreen);
        } else {
            reportFailure(PowerAction::LockScreen, call, reply.errorName(), reply.errorMessage());
        }
        settle();
    });
}

void LogindPowerActions::send(const QDBusConnection& bus, const QDBusMessage& call, PowerAction action)
{
    // A disconnected bus is reported at once, without counting a call in flight.
    if (!bus.isConnected()) {
        reportFailure(action, call, QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
            bus.lastError().message());
        return;
    }
    ++m_inFlight;
    // The long timeout lets an authorisation prompt stay open. Only an error reply is reported;
    // success is silent.
    DBusServices::call(bus, call, powerCallTimeout, this, [this, action, call](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ReplyMessage)
            reportFailure(action, call, reply.errorName(), reply.errorMessage());
        settle();
    });
}

void LogindPowerActions::settle()
{
    // Each increment of m_inFlight is matched by one settle, so reaching zero means every counted
    // call has answered.
    if (--m_inFlight == 0)
        callsSettled();
}

void LogindPowerActions::reportFailure(
    PowerAction action, const QDBusMessage& call, const QString& errorName, const QString& errorMessage)
{
    // The log line keeps the raw D-Bus names, while the notification gets translated words.
    Log::system(QStringLiteral("Could not %1: %2.%3 failed: %4 (%5)")
                    .arg(powerActionName(action), call.interface(), call.member(), errorMessage, errorName));
    const Reason reason = reasonFor(errorName, errorMessage, call.service());
    const QString text = tr("Quillet could not %1: %2").arg(powerActionWords(action), reason.words);
    Platform::notificationCenter().deliver({ QStringLiteral("Quillet"), text, {} });
    // The recorded code is the Reason's, so refusals are grouped by kind. The D-Bus name and
    // message go along as details, with the same text as the notification.
    Platform::crashReporter().recordError({ errorDomain(), int(reason.code),
        { { QStringLiteral("action"), powerActionName(action) }, { QStringLiteral("dbusError"), errorName },
            { QStringLiteral("dbusMessage"), errorMessage } },
        text });
}
