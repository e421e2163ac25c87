#include "engine/ActionCommand.h"

#include "engine/TimerError.h"
#include "persistence/ScriptsModel.h"
#include "platform/Bundle.h"
#include "platform/Log.h"

ActionCommand ActionCommand::of(const ActionsList& action)
{
    auto systemEvents = [](const char* command) {
        return ActionCommand { ActionCommand::Kind::Source,
            QStringLiteral("tell application \"System Events\" to %1").arg(QLatin1String(command)), {} };
    };
    switch (action.kind()) {
    case ActionsList::Case::ShutDown:
        return systemEvents("shut down");
    case ActionsList::Case::Restart:
        return systemEvents("restart");
    case ActionsList::Case::Sleep:
        return systemEvents("sleep");
    case ActionsList::Case::LogOut:
        return systemEvents("log out");
    case ActionsList::Case::Script:
        break;
    }
    auto model = ScriptsModel::make();
    if (!model) {
        Log::out(model.error().localizedDescription());
        return {};
    }
    const std::optional<Scripts> script = model->get(action.scriptId());
    if (!script) {
        Log::out(TimerError::NonexistentAction().localizedDescription());
        return {};
    }
    return { ActionCommand::Kind::File, {}, Bundle::scriptsDirectory() + QLatin1Char('/') + script->name };
}
