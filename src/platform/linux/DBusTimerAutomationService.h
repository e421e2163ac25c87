#pragma once

#include "platform/TimerAutomationService.h"

#include <QDBusConnection>
#include <QPointer>

class DBusTimersAdaptor;

// The timer interface com.Vendane.Quillet.Timers, on the object that the application instance
// registers at /com/Vendane/Quillet: made before the instance claims its name, so that the interface
// and its signals are there from the first moment another program can call.
class DBusTimerAutomationService final : public TimerAutomationService
{
public:
    explicit DBusTimerAutomationService(
        QObject& exported, const QDBusConnection& sessionBus = QDBusConnection::sessionBus());
    ~DBusTimerAutomationService() override;

    void timerStarted(const QString& id) override;
    void timerStopped(const QString& id, bool byUser) override;
    void timerExecuted(const QString& id, const QString& action) override;

private:
    QPointer<DBusTimersAdaptor> m_adaptor;
};
