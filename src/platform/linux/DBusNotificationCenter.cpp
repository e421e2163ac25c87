/*
 * Shows user notifications through the desktop's notification server, or as the application's own
 * notice windows where the server lacks actions or is missing. deliver() queues content in
 * m_waiting under a fresh id, and once askServer() learns the server's capabilities,
 * deliverWaiting() hands each queued item to notify() or showNotice(). Server ids, Notify calls
 * under way and open notices are all kept by local id, so remove() can cancel an item at any
 * stage, and deliveriesSettled() fires whenever nothing is left in flight.
 */
#include "platform/linux/DBusNotificationCenter.h"

#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/linux/DBusServices.h"
#include "platform/linux/NoticeWindow.h"

#include <QApplication>
#include <QDBusMessage>

#include <algorithm>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

const QString defaultAction = QStringLiteral("default"); // a click on the body
const QString postponeAction = QStringLiteral("postpone");

// Nobody waits for these; a server that has not answered by then gets Quillet's own notice instead.
constexpr int callTimeout = 5000;
constexpr uchar criticalUrgency = 2; // stays on screen until the user acts: it warns of a shutdown
constexpr int neverExpires = 0;

// Urgency is a byte hint with 1 for normal and 2 for critical, and an expiry of -1 leaves the
// timeout to the server.
constexpr uchar normalUrgency = 1;
constexpr int serverDefaultExpiry = -1;

// Where the desktop shows only a summary and a body, the subtitle leads the body.
QString bodyOf(const UserNotificationContent& content)
{
    return content.subtitle.isEmpty() ? content.informativeText
                                      : content.subtitle + QLatin1Char('\n') + content.informativeText;
}

QDBusMessage methodCall(const QString& method, const QVariantList& arguments = {})
{
    return DBusServices::methodCall(service, path, interface, method, arguments);
}

} // namespace

void DBusNotificationCenter::LaterDeleter::operator()(NoticeWindow* window) const
{
    // The window may be in the middle of emitting the click that removes it.
    window->hide();
    window->deleteLater();
}

DBusNotificationCenter::DBusNotificationCenter(const QDBusConnection& sessionBus)
    : m_bus(sessionBus)
    , m_serverWatcher(service, sessionBus, QDBusServiceWatcher::WatchForOwnerChange)
{
    connect(&m_serverWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] {
        // The generation lets a GetCapabilities reply from the previous owner be recognised and
        // ignored.
        ++m_serverGeneration;
        m_server = Server::Unknown;
        // A new question is needed only when something is waiting; otherwise the next deliver()
        // asks.
        if (!m_waiting.empty())
            askServer();
    });
    // The signals go to every program: only the server's, and only for our ids, count.
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
        SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
        SLOT(onNotificationClosed(uint, uint)));
    askServer();
}

DBusNotificationCenter::~DBusNotificationCenter()
{
    for (auto& [id, notice] : m_notices)
        delete notice.release();
}

NotificationCenter::Id DBusNotificationCenter::deliver(const UserNotificationContent& content)
{
    // The predicate rejects any id that is still in use at some stage: known to the server, shown
    // as a notice, waiting on a Notify call, or queued.
    const Id id = DBusServices::nextUnusedId(m_lastId, [this](Id id) {
        return m_serverIds.contains(id) || m_notices.contains(id) || m_notifying.contains(id)
            || std::any_of(m_waiting.begin(), m_waiting.end(), [id](const auto& w) { return w.first == id; });
    });
    m_waiting.emplace_back(id, content);
    switch (m_server) {
    case Server::Unknown:
        askServer();
        break;
    // While the server is being asked, the pending reply delivers the queue, this entry included.
    case Server::Asking:
        break;
    case Server::WithActions:
    case Server::WithoutActions:
        deliverWaiting(m_server == Server::WithActions);
        break;
    }
    return id;
}

void DBusNotificationCenter::remove(Id id)
{
    if (const auto it = m_serverIds.find(id); it != m_serverIds.end()) {
        // The server's id is the handle for closing its notification, and the local id is
        // forgotten at once.
        m_bus.send(methodCall(QStringLiteral("CloseNotification"), { it->second }));
        m_serverIds.erase(it);
    }
    if (const auto it = m_notifying.find(id); it != m_notifying.end())
        it->second = true;
    const bool waited
        = std::erase_if(m_waiting, [id](const auto& waiting) { return waiting.first == id; }) > 0;
    closeNotice(id);
    // Only a queued entry that was dropped can end the last delivery here; a closed notice settles
    // in closeNotice().
    if (waited)
        settleIfDone();
}

void DBusNotificationCenter::onActionInvoked(uint serverId, const QString& key)
{
    const auto id = idForServerId(serverId);
    // Signals for other programs' notifications, or for ones already closed, match none of our
    // server ids.
    if (!id)
        return;
    activated(*id,
        key == defaultAction ? NotificationActivation::ContentClicked
                             : NotificationActivation::ActionButtonClicked);
}

void DBusNotificationCenter::onNotificationClosed(uint serverId, uint)
{
    if (const auto id = idForServerId(serverId))
        m_serverIds.erase(*id);
}

void DBusNotificationCenter::askServer()
{
    if (!m_bus.isConnected()) {
        // Without a bus there is no server, so everything waiting is shown as notices.
        m_server = Server::WithoutActions;
        deliverWaiting(false);
        return;
    }
    m_server = Server::Asking;
    const int generation = m_serverGeneration;
    // No server at all answers with an error from the bus, as quickly.
    DBusServices::call(m_bus, methodCall(QStringLiteral("GetCapabilities")), callTimeout, this,
        [this, generation](const QDBusMessage& reply) {
            if (generation != m_serverGeneration)
                return;
            const bool answered = reply.type() == QDBusMessage::ReplyMessage;
            const bool actions
                = answered && reply.arguments().value(0).toStringList().contains(QStringLiteral("actions"));
            const bool absent
                = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
                || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
            // A server that did not answer is asked again next time.
            m_server = actions       ? Server::WithActions
                : answered || absent ? Server::WithoutActions
                                     : Server::Unknown;
            deliverWaiting(actions);
        });
}

void DBusNotificationCenter::deliverWaiting(bool serverShowsActions)
{
    if (m_waiting.empty())
        return;
    // The queue is swapped out before the loop, so m_waiting is already empty while each entry is
    // handled.
    for (auto& [id, content] : std::exchange(m_waiting, {})) {
        if (serverShowsActions)
            notify(id, content);
        else
            showNotice(id, content);
    }
    settleIfDone();
}

void DBusNotificationCenter::settleIfDone()
{
    if (!hasDeliveriesInFlight())
        deliveriesSettled();
}

void DBusNotificationCenter::notify(Id id, const UserNotificationContent& content)
{
    // Actions are key/label pairs: "default" is the click on the body, labelled Open, and
    // "postpone" is added with the button title only when there is one.
    QStringList actions { defaultAction, tr("Open") };
    if (!content.actionButtonTitle.isEmpty())
        actions << postponeAction << content.actionButtonTitle;
    const QVariantMap hints {
        { QStringLiteral("urgency"),
            QVariant::fromValue(content.critical ? criticalUrgency : normalUrgency) },
        { QStringLiteral("desktop-entry"), Bundle::applicationId() },
    };
    // 0 asks the server for a new notification rather than replacing one.
    const quint32 replacesId = 0;
    // The flag turns true if remove() comes before the reply; the entry is inserted before the
    // call and erased only in the reply, so the find below always succeeds.
    m_notifying.emplace(id, false);
    DBusServices::call(m_bus,
        methodCall(QStringLiteral("Notify"),
            { Bundle::name(), replacesId, Bundle::applicationId(), content.title, bodyOf(content), actions,
                hints, content.critical ? neverExpires : serverDefaultExpiry }),
        callTimeout, this, [this, id, content](const QDBusMessage& reply) {
            const auto it = m_notifying.find(id);
            const bool removed = it->second;
            m_notifying.erase(it);
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                const uint serverId = reply.arguments().constFirst().toUInt();
                // If the notification was removed while the call was out, the notification the
                // server just made is closed right away.
                if (removed)
                    m_bus.send(methodCall(QStringLiteral("CloseNotification"), { serverId }));
                else
                    m_serverIds.emplace(id, serverId);
            } else {
                Log::system(QStringLiteral("Notify failed, showing Quillet's own notice: %1")
                                .arg(reply.errorMessage()));
                // A failed Notify falls back to a notice, unless the notification was removed
                // meanwhile.
                if (!removed)
                    showNotice(id, content);
            }
            settleIfDone();
        });
}

void DBusNotificationCenter::showNotice(Id id, const UserNotificationContent& content)
{
    // A program without QApplication cannot make windows, so the content reaches only the log.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        Log::system(QStringLiteral("No notification server and no windows: %1").arg(bodyOf(content)));
        return;
    }
    NoticePointer notice(new NoticeWindow(content.title, bodyOf(content), content.actionButtonTitle));
    NoticeWindow* window = notice.get();
    // The notice goes away on any answer, as a desktop notification does.
    connect(window, &NoticeWindow::contentClicked, this, [this, id] {
        closeNotice(id);
        activated(id, NotificationActivation::ContentClicked);
    });
    connect(window, &NoticeWindow::actionButtonClicked, this, [this, id] {
        closeNotice(id);
        activated(id, NotificationActivation::ActionButtonClicked);
    });
    connect(window, &NoticeWindow::dismissed, this, [this, id] { closeNotice(id); });
    // The count of notices already open gives this one's place in the stack; with two open, for
    // example, it gets index 2.
    const int stackIndex = int(m_notices.size());
    m_notices.emplace(id, std::move(notice));
    window->showAtTopRight(stackIndex);
}

void DBusNotificationCenter::closeNotice(Id id)
{
    // A notice is a window that keeps the program alive; once the last one goes, it may end.
    if (m_notices.erase(id) > 0 && m_notices.empty())
        settleIfDone();
}

std::optional<NotificationCenter::Id> DBusNotificationCenter::idForServerId(uint serverId) const
{
    // A linear search over the server notifications still open; each local id maps to one server
    // id.
    for (const auto& [id, known] : m_serverIds) {
        if (known == serverId)
            return id;
    }
    return std::nullopt;
}
