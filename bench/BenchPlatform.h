/*
 * Sets up what a benchmark runs against. BenchPlatform installs a ScopedPlatform with the system
 * clock, the Qt run loop and recording or fake services, and it points the object store's default
 * configuration at a temporary folder. It closes open stores when it is built and again when it
 * ends. When QUILLET_FAKE_SERVICES is defined, SlowDesktop starts a private dbus-daemon and the
 * fake services program on it. BenchPlatform then swaps in the D-Bus notification center and power
 * assertions on that desktop's connection.
 */
#pragma once

#include "Fakes.h"
#include "platform/ObjectStore.h"
#include "platform/Platform.h"
#include "platform/QtRunLoop.h"
#include "platform/Storyboard.h"
#include "platform/SystemClock.h"

#include <QTemporaryDir>

#include <optional>

// Declared here so that the BenchPlatform constructor can take a SlowDesktop pointer even when
// QUILLET_FAKE_SERVICES is undefined and the class itself is not compiled.
class SlowDesktop;

#ifdef QUILLET_FAKE_SERVICES
#include "platform/linux/DBusNotificationCenter.h"
#include "platform/linux/DBusPowerAssertions.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

// A private bus with quillet-fake-services on it, playing a desktop (logind, power management, the
// screen saver and a notification server) that answers every call `replyDelayMs` late. Nothing on
// it is the machine's own, and no power action is ever asked of it.
class SlowDesktop
{
public:
    // The steps run in order: write a bus config that listens in the temporary folder, start
    // dbus-daemon, read its address, connect, start the fake with that address, then wait for it
    // to register. A failed step returns early and leaves ready() false.
    explicit SlowDesktop(int replyDelayMs)
    {
        const QString config = m_directory.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        // An unwritable config leaves m_connection empty, so ready() is false and connection()
        // must not be called.
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
            "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">"
            "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
            "</policy></busconfig>")
                       .arg(m_directory.path())
                       .toUtf8());
        file.close();
        m_bus.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1") });
        QByteArray address;
        // With --print-address=1 the daemon writes its address and a newline to stdout, so the
        // loop reads until that newline comes. It gives up when 20 s pass with nothing to read. An
        // empty address yields an unconnected connection.
        while (!address.contains('\n') && m_bus.waitForReadyRead(20000))
            address += m_bus.readAllStandardOutput();
        // The connection is named m_name so that the destructor can disconnect it by name.
        m_connection.emplace(QDBusConnection::connectToBus(QString::fromUtf8(address.trimmed()), m_name));
        if (!m_connection->isConnected())
            return;
        auto environment = QProcessEnvironment::systemEnvironment();
        // Both the session and system addresses point at the private bus, so the fake's logind and
        // the others are reached only there.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address.trimmed()));
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QString::fromUtf8(address.trimmed()));
        m_fake.setProcessEnvironment(environment);
        m_fake.start(QStringLiteral(QUILLET_FAKE_SERVICES),
            { QStringLiteral("--logind"), QStringLiteral("--power-management"),
                QStringLiteral("--screensaver"), QStringLiteral("--notifications"),
                QStringLiteral("--reply-delay-ms=%1").arg(replyDelayMs) });
        // The notification service name is the sign the fake is up. waitForFinished(20) serves as
        // a 20 ms pause that ends early if the fake exits. After 20 s the loop falls through and
        // ready() tells the result.
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (m_connection->interface()->isServiceRegistered(
                    QStringLiteral("org.freedesktop.Notifications")))
                break;
            m_fake.waitForFinished(20);
        }
    }

    ~SlowDesktop()
    {
        // The connection is dropped before the processes are killed, and the fake is killed before
        // the daemon it is attached to.
        m_connection.reset();
        QDBusConnection::disconnectFromBus(m_name);
        for (QProcess* process : { &m_fake, &m_bus }) {
            process->kill();
            process->waitForFinished();
        }
    }

    bool ready() const
    {
        return m_connection && m_connection->isConnected()
            && m_connection->interface()->isServiceRegistered(
                QStringLiteral("org.freedesktop.Notifications"));
    }
    // Dereferences the optional, so it may only be called when the constructor got as far as
    // connecting, as ready() checks.
    QDBusConnection connection() const { return *m_connection; }

private:
    QTemporaryDir m_directory;
    QString m_name = QStringLiteral("quillet-bench-desktop");
    QProcess m_bus;
    QProcess m_fake;
    std::optional<QDBusConnection> m_connection;
};

#endif

// The real clock, run loop and store (in a temporary folder on this machine's disk); the outside
// services are the tests' fakes, which answer at once, so that the figures are Quillet's own. With
// a SlowDesktop, the inhibitors and notifications are the real D-Bus backends on its bus instead.
class BenchPlatform
{
public:
    // Every service is filled with a local or fake implementation first. A desktop replaces only
    // notifications and power assertions.
    explicit BenchPlatform(const SlowDesktop* desktop = nullptr)
    {
        PlatformServices services;
        services.clock = std::make_shared<SystemClock>();
        services.runLoop = std::make_shared<QtRunLoop>();
        services.log = std::make_shared<CapturingLog>();
        services.storyboard = std::make_shared<Storyboard>();
        services.defaults = std::make_shared<MemoryUserDefaults>();
        services.crashReporter = std::make_shared<RecordingCrashReporter>();
        services.notificationCenter = std::make_shared<FakeNotificationCenter>();
        services.powerActions = std::make_shared<RecordingPowerActions>();
        services.powerAssertions = std::make_shared<FakePowerAssertions>();
#ifdef QUILLET_FAKE_SERVICES
        if (desktop) {
            services.notificationCenter = std::make_shared<DBusNotificationCenter>(desktop->connection());
            // The same private-bus connection is passed for both parameters, since that bus serves
            // as session and system bus alike.
            services.powerAssertions
                = std::make_shared<DBusPowerAssertions>(desktop->connection(), desktop->connection());
        }
#else
        Q_UNUSED(desktop);
#endif
        // The services move into the held ScopedPlatform, which is destroyed with this object.
        m_installed.emplace(std::move(services));
        // Open stores are closed before the default path changes to a file in this object's
        // temporary folder.
        ObjectStore::closeAll();
        ObjectStore::setDefaultConfiguration(
            { m_directory.filePath(QStringLiteral("default.sqlite")), {}, false });
    }

    ~BenchPlatform()
    {
        // Runs before the members are destroyed, so stores are closed while the temporary folder
        // still exists.
        ObjectStore::closeAll();
    }

private:
    // Removed with its contents when the BenchPlatform is destroyed.
    QTemporaryDir m_directory;
    std::optional<ScopedPlatform> m_installed;
};
