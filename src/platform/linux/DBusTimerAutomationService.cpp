/*
 * Creates the Timers adaptor on the exported object and forwards timer events to it as D-Bus
 * signals.
 */
#include "platform/linux/DBusTimerAutomationService.h"

#include "platform/linux/DBusTimersAdaptor.h"

DBusTimerAutomationService::DBusTimerAutomationService(QObject& exported, const QDBusConnection& sessionBus)
{
    DBusAutomationTypes::registerTypes();
    m_adaptor = new DBusTimersAdaptor(&exported, sessionBus, *this);
}

DBusTimerAutomationService::~DBusTimerAutomationService()
{
    // The adaptor is a child of the exported object, so the pointer is null if that object was
    // deleted first; then nothing is deleted here.
    delete m_adaptor.data();
}

void DBusTimerAutomationService::timerStarted(const QString& id)
{
    if (m_adaptor)
        Q_EMIT m_adaptor->TimerStarted(id);
}

void DBusTimerAutomationService::timerStopped(const QString& id, bool byUser)
{
    if (m_adaptor)
        Q_EMIT m_adaptor->TimerStopped(id, byUser);
}

void DBusTimerAutomationService::timerExecuted(const QString& id, const QString& action)
{
    if (m_adaptor)
        Q_EMIT m_adaptor->TimerExecuted(id, action);
}
