/*
 * Declares the session-bus client for the timer commands. isRunning() and launch() find or start
 * the program, and each command goes through call(), which blocks until the reply or an error
 * arrives.
 */
#pragma once

#include "platform/TimerAutomationClient.h"

#include <QDBusConnection>
#include <QDBusMessage>

// Calls com.Vendane.Quillet.Timers of the Quillet that owns `serviceName`; `program --background`
// starts one when none runs.
class DBusTimerAutomationClient final : public TimerAutomationClient
{
public:
    DBusTimerAutomationClient(QString serviceName, QString program,
        const QDBusConnection& sessionBus = QDBusConnection::sessionBus());

    bool isRunning() override;
    Expected<void, AutomationError> launch() override;

    Expected<std::vector<AutomationTimer>, AutomationError> list() override;
    Expected<QString, AutomationError> start(
        const QString& mode, const QString& action, const QString& when, const QStringList& days) override;
    Expected<void, AutomationError> stop(const QString& id) override;
    Expected<void, AutomationError> stopAll() override;
    Expected<QString, AutomationError> postpone(const QString& id, double seconds) override;
    Expected<QString, AutomationError> startPreset(const QString& presetId) override;
    Expected<std::vector<AutomationPreset>, AutomationError> presets() override;

private:
    // Every error reply, the timeout included, comes back as an AutomationError.
    Expected<QDBusMessage, AutomationError> call(const QString& method, const QVariantList& arguments = {});
    // For methods whose reply carries a timer id as its first argument.
    Expected<QString, AutomationError> callForId(const QString& method, const QVariantList& arguments);

    QString m_serviceName;
    QString m_program;
    QDBusConnection m_bus;
};
