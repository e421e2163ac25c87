#pragma once

#include "platform/NotificationCenter.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

#include <map>
#include <memory>
#include <vector>

class NoticeWindow;

// Notifications through the desktop's notification server, with the action button and a click on
// the body as activations. Without a server, or with one that shows no actions, Quillet's own
// notice window shows the same text and button, so that a warning before a shutdown is never lost.
// Nothing waits for the server: deliver() hands out our id at once, and the server's capabilities
// are asked once and again only when another program takes the server's name. A remove() that
// comes before the server has answered closes the notification when the answer comes.
class DBusNotificationCenter final : public QObject, public NotificationCenter
{
    Q_OBJECT

public:
    explicit DBusNotificationCenter(const QDBusConnection& sessionBus = QDBusConnection::sessionBus());
    ~DBusNotificationCenter() override;

    Id deliver(const UserNotificationContent& content) override;
    void remove(Id id) override;
    bool hasDeliveriesInFlight() const override { return !m_waiting.empty() || !m_notifying.empty(); }

private Q_SLOTS:
    void onActionInvoked(uint serverId, const QString& key);
    void onNotificationClosed(uint serverId, uint reason);

private:
    struct LaterDeleter
    {
        void operator()(NoticeWindow* window) const;
    };
    using NoticePointer = std::unique_ptr<NoticeWindow, LaterDeleter>;

    enum class Server {
        Unknown,
        Asking,
        WithActions,
        WithoutActions, // or none at all
    };

    void askServer();
    void deliverWaiting(bool serverShowsActions);
    void settleIfDone();
    void notify(Id id, const UserNotificationContent& content);
    void showNotice(Id id, const UserNotificationContent& content);
    void closeNotice(Id id);
    std::optional<Id> idForServerId(uint serverId) const;

    QDBusConnection m_bus;
    QDBusServiceWatcher m_serverWatcher;
    Server m_server = Server::Unknown;
    int m_serverGeneration = 0; // a newer owner of the name makes older answers worthless
    std::vector<std::pair<Id, UserNotificationContent>> m_waiting; // for the server's capabilities
    std::map<Id, bool> m_notifying; // Notify sent, no answer yet -> removed meanwhile
    std::map<Id, uint> m_serverIds; // ours -> the server's
    std::map<Id, NoticePointer> m_notices;
    Id m_lastId = 0;
};
