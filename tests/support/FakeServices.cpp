/*
 * Runs a private D-Bus daemon and the fake services program for one test and talks to them. The
 * constructor writes a bus configuration into m_directory, starts dbus-daemon, reads its address
 * and connects under a per-instance name. It then starts the fake program with both bus addresses
 * set to that daemon and waits until its control service is on the bus; m_ready holds whether both
 * steps worked. Every later query or command is a blocking call on the control interface through
 * control(), and the destructor disconnects and kills both processes.
 */
#include "FakeServices.h"

#include "fakeservices/FakeServicesControl.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Milliseconds: startTimeout for bringing the processes and the control service up, waitTimeout
// for each control call, each poll and each process to finish.
constexpr int startTimeout = 20000;
constexpr int waitTimeout = 10000;

// No service directories: nothing on this bus is ever started by activation.
const char* busConfiguration
    = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Counts instances so that each gets its own connection name; Qt returns the existing connection
// when a name is reused.
int s_connections = 0;

} // namespace

FakeServices::FakeServices(const QStringList& flags)
    : m_connectionName(QStringLiteral("quillet-fake-services-%1").arg(++s_connections))
{
    // Registered before any reply is demarshalled in calls().
    qDBusRegisterMetaType<RecordedCall>();
    qDBusRegisterMetaType<QList<RecordedCall>>();
    // startFake runs only when startBus succeeded.
    m_ready = startBus() && startFake(flags);
}

FakeServices::~FakeServices()
{
    // The test's connection is dropped first, then the fake is killed before the bus it uses.
    QDBusConnection::disconnectFromBus(m_connectionName);
    for (QProcess* process : { &m_fake, &m_bus }) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(waitTimeout);
        }
    }
}

QDBusConnection FakeServices::connection() const
{
    return QDBusConnection(m_connectionName);
}

bool FakeServices::startBus()
{
    const QString configPath = m_directory.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly))
        return false;
    // %1 becomes the temporary directory, where the daemon makes its listening socket.
    config.write(QString::fromLatin1(busConfiguration).arg(m_directory.path()).toUtf8());
    config.close();

    // It complains about fd limits it may not raise here; its output matters only when it fails.
    m_bus.setProcessChannelMode(QProcess::SeparateChannels);
    m_bus.start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=") + configPath, QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1") });
    if (!m_bus.waitForStarted(startTimeout)) {
        ADD_FAILURE() << "dbus-daemon did not start: " << m_bus.errorString().toStdString();
        return false;
    }
    QByteArray address;
    // --print-address=1 writes the address to stdout, ended by a newline; output may arrive in
    // pieces, so it is gathered until the newline shows up.
    while (!address.contains('\n')) {
        if (!m_bus.waitForReadyRead(startTimeout)) {
            ADD_FAILURE() << "dbus-daemon gave no address: " << m_bus.readAllStandardError().toStdString();
            return false;
        }
        address += m_bus.readAllStandardOutput();
    }
    const QString busAddress = QString::fromUtf8(address.trimmed());
    m_address = busAddress;
    // Registered under m_connectionName, which is how connection() finds it later.
    const QDBusConnection bus = QDBusConnection::connectToBus(busAddress, m_connectionName);
    if (!bus.isConnected()) {
        ADD_FAILURE() << "cannot connect to the test's bus: " << bus.lastError().message().toStdString();
        return false;
    }
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    // Both addresses name this one bus, so the fake's system-bus services live there too.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress);
    m_fake.setProcessEnvironment(environment);
    return true;
}

bool FakeServices::startFake(const QStringList& flags)
{
    const QDBusConnection bus = connection();
    // The watcher and both spies exist before the process starts, so an early registration or exit
    // is not missed.
    QDBusServiceWatcher watcher(
        FakeServicesControl::service(), bus, QDBusServiceWatcher::WatchForRegistration);
    QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
    QSignalSpy finished(&m_fake, &QProcess::finished);

    // The fake's output goes straight to the test's own output.
    m_fake.setProcessChannelMode(QProcess::ForwardedChannels);
    m_fake.start(QStringLiteral(QUILLET_FAKE_SERVICES), flags);
    if (!m_fake.waitForStarted(startTimeout)) {
        ADD_FAILURE() << "quillet-fake-services did not start: " << m_fake.errorString().toStdString();
        return false;
    }
    const bool up = QTest::qWaitFor(
        [&] {
            // The wait ends on registration, on the process exiting, or when the name is already
            // registered; an exit still counts as failure below.
            return !registered.isEmpty() || !finished.isEmpty()
                || bus.interface()->isServiceRegistered(FakeServicesControl::service());
        },
        startTimeout);
    if (!up || !finished.isEmpty()) {
        ADD_FAILURE() << "quillet-fake-services did not come up";
        return false;
    }
    return true;
}

QDBusMessage FakeServices::control(const QString& member, const QVariantList& arguments) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(FakeServicesControl::service(),
        FakeServicesControl::path(), FakeServicesControl::interface(), member);
    call.setArguments(arguments);
    // Blocks up to waitTimeout; any reply that is not a normal one is recorded as a failure and
    // still returned.
    const QDBusMessage reply = connection().call(call, QDBus::Block, waitTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage)
        ADD_FAILURE() << "fake services' " << member.toStdString()
                      << " failed: " << reply.errorMessage().toStdString();
    return reply;
}

std::vector<RecordedCall> FakeServices::calls() const
{
    const QDBusMessage reply = control(QStringLiteral("Calls"));
    // A reply without arguments yields no calls.
    if (reply.arguments().isEmpty())
        return {};
    QList<RecordedCall> calls;
    reply.arguments().constFirst().value<QDBusArgument>() >> calls;
    return { calls.begin(), calls.end() };
}

std::vector<RecordedCall> FakeServices::calls(const QString& member) const
{
    std::vector<RecordedCall> matching;
    for (const RecordedCall& call : calls()) {
        if (call.member == member)
            matching.push_back(call);
    }
    return matching;
}

bool FakeServices::waitForCalls(const QString& member, int count) const
{
    // Fetches the whole call list on every poll and succeeds once member has been called count
    // times or more.
    return QTest::qWaitFor([&] { return int(calls(member).size()) >= count; }, waitTimeout);
}

void FakeServices::clearCalls() const
{
    control(QStringLiteral("ClearCalls"));
}

QStringList FakeServices::openInhibitors() const
{
    // value(0) gives an empty list when the reply has no arguments.
    return control(QStringLiteral("OpenInhibitors")).arguments().value(0).toStringList();
}

QStringList FakeServices::inhibitorPipes() const
{
    return control(QStringLiteral("InhibitorPipes")).arguments().value(0).toStringList();
}

void FakeServices::stop()
{
    m_fake.kill();
    m_fake.waitForFinished(waitTimeout);
    const QDBusConnection bus = connection();
    // After the kill, waits until the control name has left the bus.
    if (!QTest::qWaitFor(
            [&] { return !bus.interface()->isServiceRegistered(FakeServicesControl::service()).value(); },
            waitTimeout))
        ADD_FAILURE() << "the fake services' names stayed on the bus";
}

void FakeServices::setCanAnswer(const QString& member, const QString& answer) const
{
    control(QStringLiteral("SetCanAnswer"), { member, answer });
}

void FakeServices::restartLogind() const
{
    control(QStringLiteral("RestartLogind"));
}

void FakeServices::holdReplies(bool hold) const
{
    control(QStringLiteral("HoldReplies"), { hold });
}

int FakeServices::releaseHeld() const
{
    // The count the fake reports; 0 when the reply has no arguments.
    return int(control(QStringLiteral("ReleaseHeld")).arguments().value(0).toUInt());
}

void FakeServices::emitPrepareForSleep(bool start) const
{
    control(QStringLiteral("EmitPrepareForSleep"), { start });
}

void FakeServices::emitActionInvoked(quint32 serverId, const QString& key) const
{
    control(QStringLiteral("EmitActionInvoked"), { serverId, key });
}

void FakeServices::emitNotificationClosed(quint32 serverId, quint32 reason) const
{
    control(QStringLiteral("EmitNotificationClosed"), { serverId, reason });
}

// One std::string per call from RecordedCall::toString, a form gtest can print and match.
std::vector<std::string> describe(const std::vector<RecordedCall>& calls)
{
    std::vector<std::string> lines;
    for (const RecordedCall& call : calls)
        lines.push_back(call.toString().toStdString());
    return lines;
}

std::vector<std::string> describe(const QStringList& strings)
{
    std::vector<std::string> lines;
    for (const QString& string : strings)
        lines.push_back(string.toStdString());
    return lines;
}

QProcessEnvironment FakeServices::quilletEnvironment(const QString& home) const
{
    auto environment = QProcessEnvironment::systemEnvironment();
    // Each XDG base directory becomes a subfolder of home named after its variable, so
    // XDG_CONFIG_HOME is home/XDG_CONFIG_HOME.
    for (const char* variable : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME" })
        environment.insert(QLatin1String(variable), home + QLatin1Char('/') + QLatin1String(variable));
    environment.insert(QStringLiteral("QUILLET_DRY_RUN"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The launched app is pointed at the same private bus as the fake services.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    return environment;
}
