#include "platform/linux/DryRunPowerActions.h"

#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"

#include <QCoreApplication>

namespace {

// The action in the words of "Quillet would … now", in the user's language; the log keeps English.
QString actionWords(PowerAction action)
{
    switch (action) {
    case PowerAction::ShutDown:
        return QCoreApplication::translate("DryRunPowerActions", "shut down");
    case PowerAction::Restart:
        return QCoreApplication::translate("DryRunPowerActions", "restart");
    case PowerAction::Sleep:
        return QCoreApplication::translate("DryRunPowerActions", "sleep");
    case PowerAction::LogOut:
        return QCoreApplication::translate("DryRunPowerActions", "log out");
    }
    return powerActionName(action);
}

} // namespace

void DryRunPowerActions::perform(PowerAction action)
{
    const QString line = QStringLiteral("dry run: ") + powerActionName(action);
    Log::out(line);
    Log::system(line);
    // Seen on the desktop too, so that a dry run shows the moment the action would have happened.
    Platform::notificationCenter().deliver({ QStringLiteral("Quillet"),
        QCoreApplication::translate("DryRunPowerActions", "Dry run: Quillet would %1 now.")
            .arg(actionWords(action)),
        {} });
}
