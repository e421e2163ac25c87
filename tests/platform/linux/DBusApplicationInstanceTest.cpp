#include "platform/linux/DBusApplicationInstance.h"

#include "FakeServices.h"

#include <QDBusConnectionInterface>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

const QString service = QStringLiteral("com.Vendane.Quillet.InstanceTest");
const DesktopActivation clicked { QStringLiteral("launcher-42_TIME1234"), QStringLiteral("token-7") };

// A Quillet from before the activation was handed over: it knows only these two calls.
class OlderInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.Vendane.Quillet.Application")

public:
    QStringList asked;

public Q_SLOTS:
    Q_SCRIPTABLE void Reopen() { asked << QString(); }
    Q_SCRIPTABLE void OpenURL(const QString& url) { asked << url; }
};

// What the running instance was asked, and the token in its environment while it was.
struct Request
{
    QString url;
    QByteArray tokenWhileAsked;
};

// The running instance on a bus of the test's own; a later start hands over from a thread of its own,
// on a connection of its own, as another process would (its call blocks until the instance answers).
class DBusApplicationInstanceTest : public testing::Test
{
protected:
    DBusApplicationInstanceTest() { qunsetenv("XDG_ACTIVATION_TOKEN"); }

    bool claimAsTheRunningInstance()
    {
        if (!bus.ready() || running.claim() != ApplicationInstance::Claim::Primary)
            return false;
        running.setRequestHandler([this](const QString& url) -> std::optional<QString> {
            requests.push_back({ url, qgetenv("XDG_ACTIVATION_TOKEN") });
            if (url.contains(QLatin1String("refuse")))
                return QStringLiteral("no room");
            return std::nullopt;
        });
        return true;
    }

    Expected<void, QString> handOverFromALaterStart(const QString& url, const DesktopActivation& activation)
    {
        std::optional<Expected<void, QString>> handed;
        bool done = false;
        std::thread later([&] {
            {
                DBusApplicationInstance start(
                    service, QDBusConnection::connectToBus(bus.address(), QStringLiteral("later-start")));
                if (start.claim() == ApplicationInstance::Claim::Secondary)
                    handed = start.handOver(url, activation);
            }
            QDBusConnection::disconnectFromBus(QStringLiteral("later-start"));
            done = true;
        });
        (void)QTest::qWaitFor([&] { return done; }, 20000);
        later.join();
        return handed.value_or(unexpected(QStringLiteral("no hand-over")));
    }

    FakeServices bus { {} };
    DBusApplicationInstance running { service, bus.connection() };
    std::vector<Request> requests;
};

// The token is in force only while the instance brings its windows forward: no script started later
// inherits it.
TEST_F(DBusApplicationInstanceTest, ALaterStartHandsItsActivationToTheWindowsItBringsForward)
{
    ASSERT_TRUE(claimAsTheRunningInstance());
    const struct
    {
        QString url;
        DesktopActivation activation;
        QString refusal;
    } cases[] = {
        { {}, clicked, {} },
        { QStringLiteral("quillet:new-timer?mode=daily"), clicked, {} },
        { QStringLiteral("quillet:refuse"), clicked, QStringLiteral("no room") },
        { {}, { clicked.startupId, {} }, {} },
        { {}, {}, {} },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(qPrintable(each.url + QLatin1Char(' ') + each.activation.activationToken));
        requests.clear();
        const Expected<void, QString> handed = handOverFromALaterStart(each.url, each.activation);
        EXPECT_EQ(handed ? QString() : handed.error(), each.refusal);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].url, each.url);
        EXPECT_EQ(requests[0].tokenWhileAsked, each.activation.activationToken.toUtf8());
        EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    }
}

// The platform data is a desktop's own: another program may hand a token in the same words.
TEST_F(DBusApplicationInstanceTest, ActivateTakesTheDesktopsPlatformData)
{
    ASSERT_TRUE(claimAsTheRunningInstance());
    QDBusConnection caller = QDBusConnection::connectToBus(bus.address(), QStringLiteral("caller"));
    QDBusMessage call = QDBusMessage::createMethodCall(service, DBusApplicationInstance::path,
        DBusApplicationInstance::interface, QStringLiteral("Activate"));
    call << QVariantMap { { QStringLiteral("activation-token"), QStringLiteral("token-9") },
        { QStringLiteral("desktop-startup-id"), QStringLiteral("id_TIME1") } };
    QDBusPendingCall pending = caller.asyncCall(call);
    (void)QTest::qWaitFor([&] { return pending.isFinished(); }, 10000);
    EXPECT_FALSE(pending.isError()) << qPrintable(pending.error().message());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].tokenWhileAsked, QByteArray("token-9"));
    QDBusConnection::disconnectFromBus(caller.name());
}

// A Quillet that was running before an update still answers a later start.
TEST_F(DBusApplicationInstanceTest, AnOlderRunningInstanceIsAskedWithoutTheActivation)
{
    ASSERT_TRUE(bus.ready());
    OlderInstance older;
    ASSERT_TRUE(bus.connection().registerObject(
        DBusApplicationInstance::path, &older, QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(bus.connection().registerService(service));
    EXPECT_TRUE(handOverFromALaterStart({}, clicked));
    EXPECT_TRUE(handOverFromALaterStart(QStringLiteral("quillet:new-timer?mode=repeat"), clicked));
    EXPECT_EQ(older.asked, QStringList({ QString(), QStringLiteral("quillet:new-timer?mode=repeat") }));
}

} // namespace

#include "DBusApplicationInstanceTest.moc"
