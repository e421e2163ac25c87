#pragma once

#include "FakeServicesControl.h"
#include "RecordedCall.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMap>

#include <vector>

// Which desktop the fake plays: the services it answers for and how they behave.
struct FakeDesktopOptions
{
    bool logind = false;
    bool logindRefuses = false;
    QString logindError; // the error name of logind's answer to power calls; empty: it obeys
    // logind's answers to CanHibernate and CanHybridSleep: "yes", "challenge", "no" or "na".
    QString canHibernate = QStringLiteral("yes");
    QString canHybridSleep = QStringLiteral("yes");
    bool notifications = false;
    bool notificationActions = true;
    bool screenSaver = false;
    QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
    bool powerManagement = false;
    bool gnome = false;
    bool kde = false;
    bool xfce = false;
    bool statusNotifierWatcher = false;
    int replyDelayMs = 0; // every answer but the control interface's goes out this late
};

// Answers every call of the fake services on one connection, records them, and offers the control
// interface that tests use to look at them.
class FakeDesktop final : public QDBusVirtualObject
{
    Q_OBJECT

public:
    FakeDesktop(const FakeDesktopOptions& options, const QDBusConnection& connection);
    ~FakeDesktop() override;

    // The well-known names to own, the control name last.
    QStringList services() const;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct LogindInhibitor
    {
        int readEnd = -1;
        QString what;
        QString mode;
    };

    QDBusMessage answer(const QDBusMessage& call);
    QDBusMessage answerControl(const QDBusMessage& call);
    QDBusMessage answerLogind(const QDBusMessage& call);
    QDBusMessage sessionOfCaller(const QDBusMessage& call);
    QDBusMessage answerNotifications(const QDBusMessage& call);
    QDBusMessage answerStatusNotifierWatcher(const QDBusMessage& call);
    QDBusMessage inhibit(const QDBusMessage& call, const QString& kind);
    QDBusMessage uninhibit(const QDBusMessage& call, const QString& kind);
    void forgetClosedLogindInhibitors();
    QStringList openInhibitors();
    QStringList inhibitorPipes();
    void emitSignal(
        const QString& path, const QString& interface, const QString& member, const QVariantList& arguments);
    void sendReply(const QDBusMessage& reply);

    FakeDesktopOptions m_options;
    QDBusConnection m_connection;
    QList<RecordedCall> m_calls;
    QList<qint64> m_callTimes; // when each call came, in ms since the epoch
    QList<quint32> m_notificationIds; // the id each Notify got, in order
    std::vector<LogindInhibitor> m_logindInhibitors;
    QMap<quint32, QString> m_cookies; // cookie -> kind of inhibitor
    QStringList m_statusNotifierItems; // "service/path" of each registered status item
    quint32 m_nextCookie = 41;
    quint32 m_nextNotification = 100;
    bool m_holdReplies = false;
    std::vector<QDBusMessage> m_heldReplies;
};
