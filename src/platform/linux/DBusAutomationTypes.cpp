/*
 * Carries the timer interface's data across the bus. A table pairs each error kind with its bus
 * error name and is searched in both directions, and streaming operators write timers and presets
 * as structures whose field order makes up the bus signature.
 */
#include "platform/linux/DBusAutomationTypes.h"

#include <QDBusMetaType>

namespace {

struct NamedKind
{
    AutomationError::Kind kind;
    const char* name;
};

// Unreachable goes out and comes back under the name ending in NotReady, not under a name spelled
// after the kind.
constexpr NamedKind errorNames[] = {
    { AutomationError::Kind::InvalidDate, "com.Vendane.Quillet.Error.InvalidDate" },
    { AutomationError::Kind::InvalidAction, "com.Vendane.Quillet.Error.InvalidAction" },
    { AutomationError::Kind::NoSuchTimer, "com.Vendane.Quillet.Error.NoSuchTimer" },
    { AutomationError::Kind::NoSuchPreset, "com.Vendane.Quillet.Error.NoSuchPreset" },
    { AutomationError::Kind::InvalidArgument, "com.Vendane.Quillet.Error.InvalidArgument" },
    { AutomationError::Kind::TooManyTimers, "com.Vendane.Quillet.Error.TooManyTimers" },
    { AutomationError::Kind::Unreachable, "com.Vendane.Quillet.Error.NotReady" },
};

} // namespace

void DBusAutomationTypes::registerTypes()
{
    // Qt can marshal these types over the bus only after they are registered, so registration must
    // come before the first call that sends or receives them.
    qDBusRegisterMetaType<AutomationTimer>();
    qDBusRegisterMetaType<QList<AutomationTimer>>();
    qDBusRegisterMetaType<AutomationPreset>();
    qDBusRegisterMetaType<QList<AutomationPreset>>();
}

QString DBusAutomationTypes::errorName(AutomationError::Kind kind)
{
    for (const NamedKind& named : errorNames) {
        if (named.kind == kind)
            return QString::fromLatin1(named.name);
    }
    // A kind that is missing from the table gives an empty name.
    return {};
}

AutomationError::Kind DBusAutomationTypes::errorKind(const QString& name)
{
    for (const NamedKind& named : errorNames) {
        if (name == QLatin1String(named.name))
            return named.kind;
    }
    return AutomationError::Kind::Unreachable;
}

QDBusArgument& operator<<(QDBusArgument& argument, const AutomationTimer& timer)
{
    argument.beginStructure();
    // The order fixes the signature (ssssxxdass): scriptName goes last, although the struct
    // declares it earlier, and operator>> must read the fields in the same order.
    argument << timer.id << timer.mode << timer.action << timer.state << timer.startedAt << timer.executeAt
             << timer.length << timer.days << timer.scriptName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AutomationTimer& timer)
{
    argument.beginStructure();
    argument >> timer.id >> timer.mode >> timer.action >> timer.state >> timer.startedAt >> timer.executeAt
        >> timer.length >> timer.days >> timer.scriptName;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const AutomationPreset& preset)
{
    argument.beginStructure();
    // A preset is (ssd): id, name, length.
    argument << preset.id << preset.name << preset.length;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AutomationPreset& preset)
{
    argument.beginStructure();
    argument >> preset.id >> preset.name >> preset.length;
    argument.endStructure();
    return argument;
}
