/*
 * Each command is one blocking call on the Timers interface of the named service, turned into an
 * Expected. A method return yields its value, and an error reply is sorted into an AutomationError
 * kind by its error name. launch() starts the program detached with --background when the name is
 * not registered, then waits in a local event loop until the name registers or the timeout passes.
 * Replies holding lists are demarshalled with the types registerTypes() declares, so the
 * constructor registers them before any call.
 */
#include "platform/linux/DBusTimerAutomationClient.h"

#include "platform/linux/DBusApplicationInstance.h"
#include "platform/linux/DBusAutomationTypes.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

namespace {

const QString timersInterface = QStringLiteral("com.Vendane.Quillet.Timers");
// A Quillet that starts takes well under a second; one that hangs must not keep a script waiting.
constexpr int launchTimeout = 10000;
constexpr int callTimeout = 10000;

QString tr(const char* text)
{
    return QCoreApplication::translate("DBusTimerAutomationClient", text);
}

AutomationError unreachable(const QString& message)
{
    return { AutomationError::Kind::Unreachable, message };
}

template<typename T> std::vector<T> listOf(const QDBusMessage& reply)
{
    // qdbus_cast accepts the argument still marshalled or already converted; a missing first
    // argument gives an empty list.
    const QList<T> items = qdbus_cast<QList<T>>(reply.arguments().value(0));
    return std::vector<T>(items.begin(), items.end());
}

} // namespace

DBusTimerAutomationClient::DBusTimerAutomationClient(
    QString serviceName, QString program, const QDBusConnection& sessionBus)
    : m_serviceName(std::move(serviceName))
    , m_program(std::move(program))
    , m_bus(sessionBus)
{
    DBusAutomationTypes::registerTypes();
}

bool DBusTimerAutomationClient::isRunning()
{
    // The registration check blocks, and an error reply reads as false.
    return m_bus.isConnected() && m_bus.interface()->isServiceRegistered(m_serviceName).value();
}

Expected<void, AutomationError> DBusTimerAutomationClient::launch()
{
    if (!m_bus.isConnected())
        return unexpected(unreachable(tr("there is no session bus: %1").arg(m_bus.lastError().message())));
    if (isRunning())
        return {};
    // The watcher exists before the program starts, so a registration that follows cannot slip
    // past it.
    QDBusServiceWatcher watcher(m_serviceName, m_bus, QDBusServiceWatcher::WatchForRegistration);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
    // The loop ends at whichever comes first: the registration or the timeout.
    QTimer::singleShot(launchTimeout, &loop, &QEventLoop::quit);
    // Its output goes to the terminal of this command, if any. A pipe would keep a script's
    // `$(quillet sleep in 30m)` waiting for as long as Quillet runs, and end Quillet when it closes.
    const QString output = ::isatty(STDERR_FILENO) ? QStringLiteral("/dev/stderr") : QProcess::nullDevice();
    QProcess quillet;
    quillet.setProgram(m_program);
    quillet.setArguments({ QStringLiteral("--background") });
    quillet.setStandardInputFile(QProcess::nullDevice());
    quillet.setStandardOutputFile(output, QIODevice::Append);
    quillet.setStandardErrorFile(output, QIODevice::Append);
    // Detached, so this command never waits for the started program to exit.
    if (!quillet.startDetached())
        return unexpected(unreachable(tr("Quillet could not be started from %1").arg(m_program)));
    // Registered between the check above and the watcher's start, the name would be missed.
    if (!isRunning())
        loop.exec();
    // Checked again because the loop may have ended on the timeout.
    if (!isRunning())
        return unexpected(unreachable(tr("Quillet was started but does not answer")));
    return {};
}

Expected<QDBusMessage, AutomationError> DBusTimerAutomationClient::call(
    const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        m_serviceName, DBusApplicationInstance::path, timersInterface, method);
    message.setArguments(arguments);
    // Blocks without running an event loop, for at most callTimeout.
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, callTimeout);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return reply;
    const AutomationError::Kind kind = DBusAutomationTypes::errorKind(reply.errorName());
    // Any error sorted as Unreachable gets its own message; other kinds carry the server's message
    // and the reply's second argument, or an empty string when there is none.
    if (kind == AutomationError::Kind::Unreachable)
        return unexpected(
            unreachable(tr("the running Quillet does not answer: %1").arg(reply.errorMessage())));
    return unexpected(AutomationError { kind, reply.errorMessage(), reply.arguments().value(1).toString() });
}

Expected<QString, AutomationError> DBusTimerAutomationClient::callForId(
    const QString& method, const QVariantList& arguments)
{
    auto reply = call(method, arguments);
    if (!reply)
        return unexpected(reply.error());
    // The first argument is the timer id; a reply without one gives an empty string.
    return reply->arguments().value(0).toString();
}

Expected<std::vector<AutomationTimer>, AutomationError> DBusTimerAutomationClient::list()
{
    auto reply = call(QStringLiteral("List"));
    if (!reply)
        return unexpected(reply.error());
    return listOf<AutomationTimer>(*reply);
}

Expected<QString, AutomationError> DBusTimerAutomationClient::start(
    const QString& mode, const QString& action, const QString& when, const QStringList& days)
{
    return callForId(QStringLiteral("Start"), { mode, action, when, days });
}

Expected<void, AutomationError> DBusTimerAutomationClient::stop(const QString& id)
{
    auto reply = call(QStringLiteral("Stop"), { id });
    if (!reply)
        return unexpected(reply.error());
    return {};
}

Expected<void, AutomationError> DBusTimerAutomationClient::stopAll()
{
    auto reply = call(QStringLiteral("StopAll"));
    if (!reply)
        return unexpected(reply.error());
    return {};
}

Expected<QString, AutomationError> DBusTimerAutomationClient::postpone(const QString& id, double seconds)
{
    return callForId(QStringLiteral("Postpone"), { id, seconds });
}

Expected<QString, AutomationError> DBusTimerAutomationClient::startPreset(const QString& presetId)
{
    return callForId(QStringLiteral("StartPreset"), { presetId });
}

Expected<std::vector<AutomationPreset>, AutomationError> DBusTimerAutomationClient::presets()
{
    auto reply = call(QStringLiteral("Presets"));
    if (!reply)
        return unexpected(reply.error());
    return listOf<AutomationPreset>(*reply);
}
