#pragma once

#include "platform/TimerAutomation.h"

#include <QDBusArgument>
#include <QMetaType>

// The timer interface's types on the bus: a timer is (ssssxxdass), a preset (ssd); errors are named
// com.Vendane.Quillet.Error.<Kind>.
namespace DBusAutomationTypes {

void registerTypes();
QString errorName(AutomationError::Kind kind);
// Any error name that is none of ours reads as Unreachable.
AutomationError::Kind errorKind(const QString& name);

} // namespace DBusAutomationTypes

QDBusArgument& operator<<(QDBusArgument& argument, const AutomationTimer& timer);
const QDBusArgument& operator>>(const QDBusArgument& argument, AutomationTimer& timer);
QDBusArgument& operator<<(QDBusArgument& argument, const AutomationPreset& preset);
const QDBusArgument& operator>>(const QDBusArgument& argument, AutomationPreset& preset);

Q_DECLARE_METATYPE(AutomationTimer)
Q_DECLARE_METATYPE(AutomationPreset)
