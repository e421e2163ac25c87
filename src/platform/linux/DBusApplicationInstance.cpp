/*
 * Keeps one running instance per user by owning a name on the session bus. claim() exports this
 * object at a fixed path and then tries to own the name. The owner becomes Primary and keeps both
 * until it is destroyed, while a later process gets Secondary and calls handOver(), which sends
 * the owner one method call. The owner's slots pass each request to requested() and turn a refusal
 * into the shared error name, whose message handOver() returns to its caller.
 */
#include "platform/linux/DBusApplicationInstance.h"

#include "platform/Log.h"
#include "platform/linux/XdgActivation.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

// A running instance answers at once; one that hangs must not keep the new start from ending.
constexpr int handOverTimeout = 5000;

} // namespace

// Both sides use these names: the primary exports at path and interface, and a secondary calls
// there and compares the reply's error name with refusedError.
const QString DBusApplicationInstance::path = QStringLiteral("/com/Vendane/Quillet");
const QString DBusApplicationInstance::interface = QStringLiteral("com.Vendane.Quillet.Application");
const QString DBusApplicationInstance::refusedError = QStringLiteral("com.Vendane.Quillet.Error.Refused");
const QString DBusApplicationInstance::startupIdKey = QStringLiteral("desktop-startup-id");
const QString DBusApplicationInstance::activationTokenKey = QStringLiteral("activation-token");

DBusApplicationInstance::DBusApplicationInstance(QString serviceName, const QDBusConnection& sessionBus)
    : m_serviceName(std::move(serviceName))
    , m_bus(sessionBus)
{ }

DBusApplicationInstance::~DBusApplicationInstance()
{
    // Only an instance that won the name still holds the object and the name; a Secondary or Alone
    // one has already let go of them or never took them.
    if (m_registered) {
        m_bus.unregisterService(m_serviceName);
        m_bus.unregisterObject(path);
    }
}

ApplicationInstance::Claim DBusApplicationInstance::claim()
{
    if (!m_bus.isConnected()) {
        Log::out(
            QStringLiteral("No session bus: this Quillet runs alone (%1)").arg(m_bus.lastError().message()));
        return Claim::Alone;
    }
    if (!m_bus.registerObject(
            path, this, QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAdaptors)) {
        // Another object of this process holds the path; the name decides all the same.
        Log::out(QStringLiteral("The object %1 could not be registered").arg(path));
    }
    // DontQueueService makes a taken name fail at once instead of waiting in line for it, and
    // DontAllowReplacement keeps a later start from taking the name over.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = m_bus.interface()->registerService(m_serviceName, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_registered = true;
        return Claim::Primary;
    }
    // A process that does not own the name serves nothing, so it gives up the path it just
    // registered.
    m_bus.unregisterObject(path);
    if (!reply.isValid()) {
        Log::out(QStringLiteral("The name %1 could not be claimed: %2; this Quillet runs alone")
                     .arg(m_serviceName, reply.error().message()));
        return Claim::Alone;
    }
    // A valid reply other than ServiceRegistered means the name belongs to another process.
    return Claim::Secondary;
}

Expected<void, QString> DBusApplicationInstance::handOver(
    const QString& url, const DesktopActivation& activation)
{
    QDBusMessage call;
    if (activation.isEmpty()) {
        // The calls that a Quillet of any version answers.
        call = QDBusMessage::createMethodCall(m_serviceName, path, interface,
            url.isEmpty() ? QStringLiteral("Reopen") : QStringLiteral("OpenURL"));
        if (!url.isEmpty())
            call << url;
    } else if (url.isEmpty()) {
        call = QDBusMessage::createMethodCall(m_serviceName, path, interface, QStringLiteral("Activate"));
        call << platformData(activation);
    } else {
        call = QDBusMessage::createMethodCall(m_serviceName, path, interface, QStringLiteral("Open"));
        call << QStringList { url } << platformData(activation);
    }
    // Blocks for at most handOverTimeout milliseconds; an owner that hangs produces an error
    // reply, which is handled below as no answer.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, handOverTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return {};
    if (reply.errorName() == refusedError)
        return unexpected(reply.errorMessage());
    // A running Quillet from before the activation was handed over.
    if (!activation.isEmpty()
        && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
        return handOver(url, {});
    Log::out(QStringLiteral("The running Quillet did not answer: %1").arg(reply.errorMessage()));
    // The caller gets an empty message here; the reason appears only in the log.
    return unexpected(QString());
}

QVariantMap DBusApplicationInstance::platformData(const DesktopActivation& activation)
{
    QVariantMap data;
    // Empty fields are left out, so an activation with neither field gives an empty map.
    if (!activation.startupId.isEmpty())
        data.insert(startupIdKey, activation.startupId);
    if (!activation.activationToken.isEmpty())
        data.insert(activationTokenKey, activation.activationToken);
    return data;
}

DesktopActivation DBusApplicationInstance::activation(const QVariantMap& platformData)
{
    return { platformData.value(startupIdKey).toString(), platformData.value(activationTokenKey).toString() };
}

void DBusApplicationInstance::Reopen()
{
    (void)requested({});
}

void DBusApplicationInstance::OpenURL(const QString& url, const QDBusMessage& message)
{
    // An empty URL would read as a reopen.
    if (url.isEmpty())
        return;
    if (const std::optional<QString> refusal = requested(url)) {
        // Marking the reply as delayed stops Qt from sending its automatic empty reply, so the
        // error reply is the only answer.
        message.setDelayedReply(true);
        m_bus.send(message.createErrorReply(refusedError, *refusal));
    }
}

void DBusApplicationInstance::Activate(const QVariantMap& platformData)
{
    XdgActivation::apply(activation(platformData), [this] { (void)requested({}); });
}

void DBusApplicationInstance::Open(
    const QStringList& urls, const QVariantMap& platformData, const QDBusMessage& message)
{
    std::optional<QString> refusal;
    XdgActivation::apply(activation(platformData), [&] {
        for (const QString& url : urls) {
            // Requests stop at the first refusal: later URLs are not passed on, and empty ones are
            // skipped.
            if (!url.isEmpty() && !refusal)
                refusal = requested(url);
        }
    });
    if (refusal) {
        message.setDelayedReply(true);
        m_bus.send(message.createErrorReply(refusedError, *refusal));
    }
}
