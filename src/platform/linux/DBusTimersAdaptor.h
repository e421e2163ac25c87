#pragma once

#include "platform/linux/DBusAutomationTypes.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>

class TimerAutomationService;

// The interface com.Vendane.Quillet.Timers on the object of the application instance
// (resources/dbus/com.Vendane.Quillet.Timers.xml). Calls go to the service's handler on the main
// thread; a refusal is a D-Bus error.
class DBusTimersAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.Vendane.Quillet.Timers")

public:
    DBusTimersAdaptor(QObject* exported, const QDBusConnection& bus, TimerAutomationService& service);

public Q_SLOTS:
    QList<AutomationTimer> List(const QDBusMessage& message);
    QString Start(const QString& mode, const QString& action, const QString& when, const QStringList& days,
        const QDBusMessage& message);
    void Stop(const QString& id, const QDBusMessage& message);
    void StopAll(const QDBusMessage& message);
    QString Postpone(const QString& id, double seconds, const QDBusMessage& message);
    QString StartPreset(const QString& presetId, const QDBusMessage& message);
    QList<AutomationPreset> Presets(const QDBusMessage& message);

Q_SIGNALS:
    void TimerStarted(const QString& id);
    void TimerStopped(const QString& id, bool byUser);
    void TimerExecuted(const QString& id, const QString& action);

private:
    template<typename T> T answer(Expected<T, AutomationError> result, const QDBusMessage& message);
    bool refuse(const AutomationError& error, const QDBusMessage& message);
    TimerAutomation* handler(const QDBusMessage& message);
    // For the methods without arguments, which QtDBus hands any arguments.
    TimerAutomation* handlerWithoutArguments(const QDBusMessage& message);

    QDBusConnection m_bus;
    TimerAutomationService& m_service;
};
