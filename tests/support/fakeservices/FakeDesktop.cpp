/*
 * Acts as one D-Bus virtual object that answers for several desktop services at once, choosing
 * which one by the interface and path of each call. handleMessage records every call that is not
 * for the control interface, along with the time it arrived. It then asks answer for a reply,
 * which is routed to a per-service handler. That reply goes out at once, after replyDelayMs, or is
 * held until ReleaseHeld. The control interface lets tests read and clear the record, emit signals
 * as if from the services, change logind's answers and hold replies. Inhibitors are tracked two
 * ways: cookies in m_cookies for the screen saver, power management and GNOME, and pipe read ends
 * for logind, which count as open until the client closes its write end.
 */
#include "FakeDesktop.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString logindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString logindSession = QStringLiteral("org.freedesktop.login1.Session");
const QString notificationsInterface = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString logindService = QStringLiteral("org.freedesktop.login1");
// The one session the fake logind knows: every caller is in it.
const QString sessionId = QStringLiteral("2");
// The object path that GetSessionByPID returns for sessionId, the only session LockSession
// accepts.
const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/_32");

// Every handler returns this error for a call it does not serve. It names the interface, member
// and path, so a failing test shows exactly what was asked.
QDBusMessage unknownMethod(const QDBusMessage& call)
{
    return call.createErrorReply(QDBusError::UnknownMethod,
        QStringLiteral("The fake has no %1.%2 at %3").arg(call.interface(), call.member(), call.path()));
}

} // namespace

FakeDesktop::FakeDesktop(const FakeDesktopOptions& options, const QDBusConnection& connection)
    : m_options(options)
    , m_connection(connection)
{
    // The Calls reply carries a QList<RecordedCall>, so both types must be known to Qt D-Bus
    // before any call can be answered.
    qDBusRegisterMetaType<RecordedCall>();
    qDBusRegisterMetaType<QList<RecordedCall>>();
}

FakeDesktop::~FakeDesktop()
{
    // Only read ends still listed are closed here; forgetClosedLogindInhibitors closes and removes
    // hung-up ones, so no descriptor is closed twice.
    for (const auto& inhibitor : m_logindInhibitors)
        ::close(inhibitor.readEnd);
}

QStringList FakeDesktop::services() const
{
    // Only the services switched on in the options are listed. The control name is always appended
    // last, so main owns it whatever the options are.
    QStringList names;
    if (m_options.logind)
        names << QStringLiteral("org.freedesktop.login1");
    if (m_options.notifications)
        names << QStringLiteral("org.freedesktop.Notifications");
    if (m_options.screenSaver)
        names << QStringLiteral("org.freedesktop.ScreenSaver");
    if (m_options.powerManagement)
        names << QStringLiteral("org.freedesktop.PowerManagement");
    if (m_options.gnome)
        names << QStringLiteral("org.gnome.SessionManager");
    if (m_options.kde)
        names << QStringLiteral("org.kde.Shutdown");
    if (m_options.xfce)
        names << QStringLiteral("org.xfce.SessionManager");
    if (m_options.statusNotifierWatcher)
        names << QStringLiteral("org.kde.StatusNotifierWatcher");
    names << FakeServicesControl::service();
    return names;
}

QString FakeDesktop::introspect(const QString& path) const
{
    // Qt reads the watcher's properties through an introspected interface.
    if (m_options.statusNotifierWatcher && path == QLatin1String("/StatusNotifierWatcher")) {
        // Only the watcher's path is described, so that Qt can read its properties; every other
        // path gets an empty description.
        return QStringLiteral(R"(<interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
</interface>
)");
    }
    return {};
}

bool FakeDesktop::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    // Signals, replies and errors are not calls, so the fake neither records nor answers them.
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // Properties calls are served only for the watcher; other Properties calls and every
    // Introspectable call return false untouched and unrecorded.
    const bool watcherProperties = m_options.statusNotifierWatcher
        && message.interface() == QLatin1String("org.freedesktop.DBus.Properties")
        && message.path() == QLatin1String("/StatusNotifierWatcher");
    if (message.interface() == QLatin1String("org.freedesktop.DBus.Introspectable")
        || (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && !watcherProperties))
        return false;

    // Control calls are left out of the record, so a test reading Calls sees only what the program
    // under test asked, not its own queries. m_calls and m_callTimes grow together and stay
    // index-aligned.
    if (message.interface() != FakeServicesControl::interface()) {
        RecordedCall call { message.path(), message.interface(), message.member(), {} };
        for (const QVariant& argument : message.arguments())
            call.arguments << RecordedCall::renderArgument(argument);
        m_calls.push_back(call);
        m_callTimes.push_back(QDateTime::currentMSecsSinceEpoch());
    }
    const bool control = message.interface() == FakeServicesControl::interface();
    // A reply that will be held or delayed is marked as delayed before answering. Control replies
    // never are, so tests can still query and release while holding.
    if (!control && (m_holdReplies || m_options.replyDelayMs > 0))
        message.setDelayedReply(true);
    const QDBusMessage reply = answer(message);
    // Calls sent without wanting a reply still take effect (and are recorded) but nothing is sent
    // back.
    if (!message.isReplyRequired())
        return true;
    // Control replies bypass sendReply and go out on the receiving connection immediately.
    if (control)
        connection.send(reply);
    else
        sendReply(reply);
    return true;
}

void FakeDesktop::sendReply(const QDBusMessage& reply)
{
    // Holding wins over the delay: held replies are later sent by ReleaseHeld with no delay at
    // all.
    if (m_holdReplies) {
        m_heldReplies.push_back(reply);
        return;
    }
    if (m_options.replyDelayMs > 0) {
        // The reply is captured by value and the timer is tied to this object, so a pending reply
        // is dropped if the fake is destroyed first.
        QTimer::singleShot(m_options.replyDelayMs, this, [this, reply] { m_connection.send(reply); });
        return;
    }
    m_connection.send(reply);
}

QDBusMessage FakeDesktop::answer(const QDBusMessage& call)
{
    const QString& interface = call.interface();
    const QString& member = call.member();
    const QString& path = call.path();

    // Control first. logind is matched by interface alone; answerLogind checks the paths. The
    // watcher is matched by path alone, so its Properties calls reach it too.
    if (interface == FakeServicesControl::interface() && path == FakeServicesControl::path())
        return answerControl(call);
    if (interface == logindManager || interface == logindSession)
        return answerLogind(call);
    if (interface == notificationsInterface && path == notificationsPath)
        return answerNotifications(call);
    if (path == QLatin1String("/StatusNotifierWatcher") && m_options.statusNotifierWatcher)
        return answerStatusNotifierWatcher(call);

    if (interface == QLatin1String("org.freedesktop.ScreenSaver") && path == m_options.screenSaverPath) {
        if (member == QLatin1String("Inhibit"))
            return inhibit(call, QStringLiteral("screensaver"));
        if (member == QLatin1String("UnInhibit"))
            return uninhibit(call, QStringLiteral("screensaver"));
        if (member == QLatin1String("SimulateUserActivity") || member == QLatin1String("Lock"))
            return call.createReply();
    }
    if (interface == QLatin1String("org.freedesktop.PowerManagement.Inhibit")
        && path == QLatin1String("/org/freedesktop/PowerManagement/Inhibit")) {
        if (member == QLatin1String("Inhibit"))
            return inhibit(call, QStringLiteral("powermanagement"));
        if (member == QLatin1String("UnInhibit"))
            return uninhibit(call, QStringLiteral("powermanagement"));
    }
    if (interface == QLatin1String("org.gnome.SessionManager")
        && path == QLatin1String("/org/gnome/SessionManager")) {
        // GNOME's Inhibit needs all four arguments, and the fourth is folded into the kind. For
        // example, flags 4 give the cookie kind "gnome 4".
        if (member == QLatin1String("Inhibit") && call.arguments().size() == 4)
            return inhibit(call, QStringLiteral("gnome ") + call.arguments().at(3).toString());
        if (member == QLatin1String("Uninhibit")) {
            // The cookie's own kind is passed back, so this Uninhibit fails only for a cookie that
            // was never handed out or is already released.
            const quint32 cookie = call.arguments().value(0).toUInt();
            return uninhibit(call, m_cookies.value(cookie));
        }
        if (member == QLatin1String("Logout"))
            return call.createReply();
    }
    if (interface == QLatin1String("org.kde.Shutdown") && path == QLatin1String("/Shutdown")
        && member == QLatin1String("logout"))
        return call.createReply();
    if (interface == QLatin1String("org.xfce.Session.Manager")
        && path == QLatin1String("/org/xfce/SessionManager") && member == QLatin1String("Logout"))
        return call.createReply();
    // Anything not matched above, including members of a known interface that the fake lacks, gets
    // the UnknownMethod error.
    return unknownMethod(call);
}

QDBusMessage FakeDesktop::answerControl(const QDBusMessage& call)
{
    const QString& member = call.member();
    const QVariantList arguments = call.arguments();
    if (member == QLatin1String("Calls"))
        return call.createReply(QVariant::fromValue(m_calls));
    // For the journeys' scripts, which read JSON more easily than D-Bus structures.
    if (member == QLatin1String("CallsJson")) {
        QJsonArray calls;
        // Each entry's "at" comes from m_callTimes at the same index. As a double it holds
        // milliseconds since the epoch exactly.
        for (qsizetype i = 0; i < m_calls.size(); ++i) {
            const RecordedCall& recorded = m_calls.at(i);
            calls.append(QJsonObject { { QStringLiteral("path"), recorded.path },
                { QStringLiteral("interface"), recorded.interface },
                { QStringLiteral("member"), recorded.member },
                { QStringLiteral("arguments"), QJsonArray::fromStringList(recorded.arguments) },
                { QStringLiteral("at"), double(m_callTimes.value(i)) } });
        }
        return call.createReply(QString::fromUtf8(QJsonDocument(calls).toJson(QJsonDocument::Compact)));
    }
    if (member == QLatin1String("NotificationIdsJson")) {
        QJsonArray ids;
        // Ids are listed in the order Notify handed them out, starting at the first after the last
        // ClearCalls.
        for (quint32 id : m_notificationIds)
            ids.append(double(id));
        return call.createReply(QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)));
    }
    if (member == QLatin1String("ClearCalls")) {
        // Clears the record and notification ids only; inhibitors, cookies, status items and held
        // replies stay.
        m_calls.clear();
        m_callTimes.clear();
        m_notificationIds.clear();
        return call.createReply();
    }
    if (member == QLatin1String("OpenInhibitors"))
        return call.createReply(openInhibitors());
    if (member == QLatin1String("InhibitorPipes"))
        return call.createReply(inhibitorPipes());
    if (member == QLatin1String("EmitActionInvoked") && arguments.size() == 2) {
        // Emits the notification server's signal with the given id and action key, as if the user
        // had clicked that action.
        emitSignal(notificationsPath, notificationsInterface, QStringLiteral("ActionInvoked"),
            { arguments.at(0).toUInt(), arguments.at(1).toString() });
        return call.createReply();
    }
    if (member == QLatin1String("EmitNotificationClosed") && arguments.size() == 2) {
        // The arguments are the notification id and the close reason, passed through unchecked.
        emitSignal(notificationsPath, notificationsInterface, QStringLiteral("NotificationClosed"),
            { arguments.at(0).toUInt(), arguments.at(1).toUInt() });
        return call.createReply();
    }
    if (member == QLatin1String("EmitPrepareForSleep") && arguments.size() == 1) {
        emitSignal(QStringLiteral("/org/freedesktop/login1"), logindManager,
            QStringLiteral("PrepareForSleep"), { arguments.at(0).toBool() });
        return call.createReply();
    }
    // As logind answers after an update: CanHibernate or CanHybridSleep and the new answer.
    if (member == QLatin1String("SetCanAnswer") && arguments.size() == 2) {
        const QString answer = arguments.at(1).toString();
        // Only these two answers can change; any other name fails with UnknownMethod and changes
        // nothing.
        if (arguments.at(0).toString() == QLatin1String("CanHibernate"))
            m_options.canHibernate = answer;
        else if (arguments.at(0).toString() == QLatin1String("CanHybridSleep"))
            m_options.canHybridSleep = answer;
        else
            return unknownMethod(call);
        return call.createReply();
    }
    // As a restart of logind: its name is given up and taken again, which the bus tells everyone.
    if (member == QLatin1String("RestartLogind") && m_options.logind) {
        // Giving up the name and taking it again makes the bus announce the owner change twice.
        // DontQueueService makes the second request fail at once instead of waiting if someone
        // else took the name meanwhile.
        m_connection.interface()->unregisterService(logindService);
        const auto owned = m_connection.interface()->registerService(logindService,
            QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!owned.isValid() || owned.value() != QDBusConnectionInterface::ServiceRegistered)
            return call.createErrorReply(
                QDBusError::Failed, QStringLiteral("cannot own logind's name again"));
        return call.createReply();
    }
    // Held answers go out in the order of their calls once released.
    if (member == QLatin1String("HoldReplies") && arguments.size() == 1) {
        // Turning holding off does not send what is already held; ReleaseHeld must still be
        // called.
        m_holdReplies = arguments.at(0).toBool();
        return call.createReply();
    }
    if (member == QLatin1String("ReleaseHeld")) {
        // The list is emptied before sending, and the reply counts the messages released. For
        // example, three held calls give 3.
        const auto held = std::exchange(m_heldReplies, {});
        for (const QDBusMessage& reply : held)
            m_connection.send(reply);
        return call.createReply(quint32(held.size()));
    }
    return unknownMethod(call);
}

QDBusMessage FakeDesktop::answerLogind(const QDBusMessage& call)
{
    const QString& member = call.member();
    // Manager members count only at /org/freedesktop/login1; the same members on another path fall
    // through to UnknownMethod.
    const bool manager
        = call.interface() == logindManager && call.path() == QLatin1String("/org/freedesktop/login1");
    // The Can* queries are answered before the refusal and error checks, so logindRefuses and
    // logindError never change them.
    if (manager && member == QLatin1String("CanHibernate"))
        return call.createReply(m_options.canHibernate);
    if (manager && member == QLatin1String("CanHybridSleep"))
        return call.createReply(m_options.canHybridSleep);
    const bool session = call.interface() == logindSession
        && call.path() == QLatin1String("/org/freedesktop/login1/session/auto")
        && member == QLatin1String("Terminate");
    const bool power = manager
        && (member == QLatin1String("PowerOff") || member == QLatin1String("Reboot")
            || member == QLatin1String("Suspend") || member == QLatin1String("Hibernate")
            || member == QLatin1String("HybridSleep"));
    const bool sessionCall = manager
        && ((member == QLatin1String("GetSessionByPID") && call.arguments().size() == 1)
            || (member == QLatin1String("LockSession") && call.arguments().size() == 1));
    const bool inhibitCall = manager && member == QLatin1String("Inhibit") && call.arguments().size() == 4;
    // Only the recognised calls reach the refusal and error checks; anything else is an unknown
    // method even when logind refuses.
    if (!session && !power && !sessionCall && !inhibitCall)
        return unknownMethod(call);
    // A refusing logind denies every recognised call, Inhibit included.
    if (m_options.logindRefuses)
        return call.createErrorReply(QDBusError::AccessDenied, QStringLiteral("The fake logind refuses."));
    // logindError spares Inhibit, so the client can still take its inhibitor while the power call
    // itself fails.
    if (!m_options.logindError.isEmpty() && !inhibitCall)
        return call.createErrorReply(m_options.logindError, QStringLiteral("The fake logind fails."));
    if (member == QLatin1String("GetSessionByPID"))
        return sessionOfCaller(call);
    if (member == QLatin1String("LockSession")) {
        if (call.arguments().at(0).toString() != sessionId)
            return call.createErrorReply(QStringLiteral("org.freedesktop.login1.NoSuchSession"),
                QStringLiteral("No session '%1' known").arg(call.arguments().at(0).toString()));
        return call.createReply();
    }
    // Terminate and the power calls simply succeed; what a test checks is that they were recorded.
    if (!inhibitCall)
        return call.createReply();

    int ends[2];
    // logind hands out the write end of a pipe as the inhibitor. Once every copy of that write end
    // is closed, the kept read end reports a hang-up. O_CLOEXEC keeps the ends out of any child
    // process.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return call.createErrorReply(QDBusError::Failed, QStringLiteral("pipe failed"));
    const QDBusUnixFileDescriptor writeEnd(ends[1]); // a duplicate; ours is closed below
    ::close(ends[1]);
    // Of Inhibit's four arguments, the first (what) and the fourth (mode) are kept for
    // openInhibitors.
    m_logindInhibitors.push_back(
        { ends[0], call.arguments().at(0).toString(), call.arguments().at(3).toString() });
    return call.createReply(QVariant::fromValue(writeEnd));
}

// As logind: the session of the process, which must be the caller (or 0 for the caller).
QDBusMessage FakeDesktop::sessionOfCaller(const QDBusMessage& call)
{
    const quint32 pid = call.arguments().at(0).toUInt();
    // The caller's pid is asked from the bus by the call's sender name.
    const quint32 caller = m_connection.interface()->servicePid(call.service()).value();
    // Zero stands for the caller itself; any other pid but the caller's has no session.
    if (pid != 0 && pid != caller)
        return call.createErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"),
            QStringLiteral("PID %1 does not belong to any known session").arg(pid));
    return call.createReply(QVariant::fromValue(QDBusObjectPath(sessionPath)));
}

QDBusMessage FakeDesktop::answerNotifications(const QDBusMessage& call)
{
    const QString& member = call.member();
    if (member == QLatin1String("GetCapabilities")) {
        QStringList capabilities { QStringLiteral("body") };
        // Actions are advertised unless the fake was started without them.
        if (m_options.notificationActions)
            capabilities << QStringLiteral("actions");
        return call.createReply(capabilities);
    }
    if (member == QLatin1String("GetServerInformation")) {
        return call.createReply({ QStringLiteral("Fake"), QStringLiteral("Vendane"), QStringLiteral("1"),
            QStringLiteral("1.2") });
    }
    if (member == QLatin1String("Notify")) {
        // Each Notify gets a new id from 100 upward, whatever its arguments: the first gets 100,
        // the next 101. The id is also recorded for NotificationIdsJson.
        m_notificationIds.push_back(m_nextNotification);
        return call.createReply(QVariant::fromValue(m_nextNotification++));
    }
    if (member == QLatin1String("CloseNotification")) {
        const quint32 id = call.arguments().value(0).toUInt();
        // Any id is accepted and answered with NotificationClosed, with the fixed reason 3.
        emitSignal(
            notificationsPath, notificationsInterface, QStringLiteral("NotificationClosed"), { id, 3u });
        return call.createReply();
    }
    return unknownMethod(call);
}

// A panel's status area: every item registers here, and a host is said to show them.
QDBusMessage FakeDesktop::answerStatusNotifierWatcher(const QDBusMessage& call)
{
    const QString& member = call.member();
    const QVariantList arguments = call.arguments();
    if (call.interface() == QLatin1String("org.freedesktop.DBus.Properties")) {
        // A host is always reported as registered. The item list reflects every registration so
        // far.
        const QVariantMap properties {
            { QStringLiteral("IsStatusNotifierHostRegistered"), true },
            { QStringLiteral("ProtocolVersion"), 0 },
            { QStringLiteral("RegisteredStatusNotifierItems"), m_statusNotifierItems },
        };
        // Get returns the named property wrapped in a variant; an unknown name gives an empty
        // variant rather than an error.
        if (member == QLatin1String("Get") && arguments.size() == 2)
            return call.createReply(
                QVariant::fromValue(QDBusVariant(properties.value(arguments.at(1).toString()))));
        if (member == QLatin1String("GetAll"))
            return call.createReply(properties);
        return unknownMethod(call);
    }
    if (member == QLatin1String("RegisterStatusNotifierItem") && arguments.size() == 1) {
        QString item = arguments.at(0).toString();
        // An item given by its path alone lives on the caller's connection.
        if (item.startsWith(QLatin1Char('/')))
            item = call.service() + item;
        else if (!item.contains(QLatin1Char('/')))
            item += QStringLiteral("/StatusNotifierItem");
        // Registering again moves the item to the end without duplicating it. The signal is still
        // emitted each time.
        m_statusNotifierItems.removeAll(item);
        m_statusNotifierItems << item;
        emitSignal(QStringLiteral("/StatusNotifierWatcher"), QStringLiteral("org.kde.StatusNotifierWatcher"),
            QStringLiteral("StatusNotifierItemRegistered"), { item });
        return call.createReply();
    }
    if (member == QLatin1String("RegisterStatusNotifierHost"))
        return call.createReply();
    return unknownMethod(call);
}

QDBusMessage FakeDesktop::inhibit(const QDBusMessage& call, const QString& kind)
{
    // One counter serves every cookie kind, so cookies never collide across services. The first
    // Inhibit of any kind gets 41, the next 42.
    const quint32 cookie = m_nextCookie++;
    m_cookies.insert(cookie, kind);
    return call.createReply(QVariant::fromValue(cookie));
}

QDBusMessage FakeDesktop::uninhibit(const QDBusMessage& call, const QString& kind)
{
    const quint32 cookie = call.arguments().value(0).toUInt();
    // The cookie must exist with exactly this kind, so a screen saver cookie cannot be released
    // through power management. An empty kind always fails.
    if (kind.isEmpty() || m_cookies.value(cookie) != kind)
        return call.createErrorReply(
            QDBusError::InvalidArgs, QStringLiteral("No such cookie: %1").arg(cookie));
    // Once removed, the same cookie fails a second release.
    m_cookies.remove(cookie);
    return call.createReply();
}

void FakeDesktop::forgetClosedLogindInhibitors()
{
    std::erase_if(m_logindInhibitors, [](const LogindInhibitor& inhibitor) {
        // A zero timeout keeps the check from blocking. POLLHUP on a pipe's read end means every
        // write end is closed, so the inhibitor is released.
        pollfd fd { inhibitor.readEnd, POLLIN, 0 };
        if (::poll(&fd, 1, 0) == 1 && (fd.revents & POLLHUP)) {
            ::close(inhibitor.readEnd);
            return true;
        }
        return false;
    });
}

QStringList FakeDesktop::openInhibitors()
{
    forgetClosedLogindInhibitors();
    QStringList open;
    for (const auto& inhibitor : m_logindInhibitors)
        open << QStringLiteral("logind %1 %2").arg(inhibitor.what, inhibitor.mode);
    for (const QString& kind : m_cookies)
        open << kind;
    return open;
}

QStringList FakeDesktop::inhibitorPipes()
{
    forgetClosedLogindInhibitors();
    QStringList pipes;
    for (const auto& inhibitor : m_logindInhibitors) {
        struct stat status
        { };
        if (::fstat(inhibitor.readEnd, &status) == 0)
            pipes << QStringLiteral("pipe:[%1]").arg(status.st_ino);
    }
    return pipes;
}

void FakeDesktop::emitSignal(
    const QString& path, const QString& interface, const QString& member, const QVariantList& arguments)
{
    // The signal has no destination, so it is broadcast from the fake's connection to every
    // listener.
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, member);
    signal.setArguments(arguments);
    m_connection.send(signal);
}
