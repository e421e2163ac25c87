/*
 * Exports the Timers methods, each passing the call to the service's handler and turning an
 * AutomationError into a D-Bus error reply. An error is sent by marking the reply delayed and
 * sending the error directly, so the value a method returns afterwards never goes out. Start alone
 * replies later, once the power actions' availability is known; the others answer before they
 * return.
 */
#include "platform/linux/DBusTimersAdaptor.h"

#include "platform/Platform.h"
#include "platform/PowerActions.h"
#include "platform/TimerAutomationService.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QPointer>

DBusTimersAdaptor::DBusTimersAdaptor(
    QObject* exported, const QDBusConnection& bus, TimerAutomationService& service)
    : QDBusAbstractAdaptor(exported)
    , m_bus(bus)
    , m_service(service)
{ }

bool DBusTimersAdaptor::refuse(const AutomationError& error, const QDBusMessage& message)
{
    // Marking the reply delayed keeps Qt from also sending the method's return value.
    message.setDelayedReply(true);
    m_bus.send(message.createErrorReply(DBusAutomationTypes::errorName(error.kind), error.message));
    return false;
}

TimerAutomation* DBusTimersAdaptor::handler(const QDBusMessage& message)
{
    // Calls may come in before the program has made its timers' registry.
    if (!m_service.handler()) {
        // The error is sent here and null is returned below, so callers return at once.
        refuse({ AutomationError::Kind::Unreachable,
                   QCoreApplication::translate("DBusTimersAdaptor", "Quillet is not ready yet") },
            message);
    }
    return m_service.handler();
}

TimerAutomation* DBusTimersAdaptor::handlerWithoutArguments(const QDBusMessage& message)
{
    // A call carrying any argument gets InvalidArgs instead of being served.
    if (message.arguments().isEmpty())
        return handler(message);
    message.setDelayedReply(true);
    m_bus.send(message.createErrorReply(QDBusError::InvalidArgs,
        QCoreApplication::translate("DBusTimersAdaptor", "%1 takes no arguments").arg(message.member())));
    return nullptr;
}

template<typename T>
T DBusTimersAdaptor::answer(Expected<T, AutomationError> result, const QDBusMessage& message)
{
    if (!result) {
        refuse(result.error(), message);
        // The empty value returned after a refusal is not sent.
        return {};
    }
    return std::move(result).value();
}

QList<AutomationTimer> DBusTimersAdaptor::List(const QDBusMessage& message)
{
    TimerAutomation* timers = handlerWithoutArguments(message);
    if (!timers)
        return {};
    const std::vector<AutomationTimer> list = answer(timers->list(), message);
    return QList<AutomationTimer>(list.begin(), list.end());
}

QString DBusTimersAdaptor::Start(const QString& mode, const QString& action, const QString& when,
    const QStringList& days, const QDBusMessage& message)
{
    if (!handler(message))
        return {};
    // A start from the command line may come in before logind has said what the computer can do.
    message.setDelayedReply(true);
    // Guards the later callback in case the adaptor is deleted before availability is known.
    QPointer<DBusTimersAdaptor> self = this;
    Platform::powerActions().whenAvailabilityKnown([self, mode, action, when, days, message] {
        if (!self)
            return;
        // The handler is fetched again, because it is read when the callback runs rather than when
        // the call arrived.
        TimerAutomation* timers = self->handler(message);
        if (!timers)
            return;
        if (auto started = timers->start(mode, action, when, days); !started)
            self->refuse(started.error(), message);
        else
            self->m_bus.send(message.createReply(*started));
    });
    return {};
}

void DBusTimersAdaptor::Stop(const QString& id, const QDBusMessage& message)
{
    if (TimerAutomation* timers = handler(message)) {
        // On success Qt sends the empty reply itself.
        if (auto stopped = timers->stop(id); !stopped)
            refuse(stopped.error(), message);
    }
}

void DBusTimersAdaptor::StopAll(const QDBusMessage& message)
{
    if (TimerAutomation* timers = handlerWithoutArguments(message)) {
        if (auto stopped = timers->stopAll(); !stopped)
            refuse(stopped.error(), message);
    }
}

QString DBusTimersAdaptor::Postpone(const QString& id, double seconds, const QDBusMessage& message)
{
    TimerAutomation* timers = handler(message);
    return timers ? answer(timers->postpone(id, seconds), message) : QString();
}

QString DBusTimersAdaptor::StartPreset(const QString& presetId, const QDBusMessage& message)
{
    TimerAutomation* timers = handler(message);
    return timers ? answer(timers->startPreset(presetId), message) : QString();
}

QList<AutomationPreset> DBusTimersAdaptor::Presets(const QDBusMessage& message)
{
    TimerAutomation* timers = handlerWithoutArguments(message);
    if (!timers)
        return {};
    const std::vector<AutomationPreset> presets = answer(timers->presets(), message);
    return QList<AutomationPreset>(presets.begin(), presets.end());
}
