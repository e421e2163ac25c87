/*
 * Turns an action kind into what runs it. A built-in becomes one line of source for "System
 * Events" built from its command words. A script is looked up by id and becomes its file's path in
 * the scripts folder.
 */
#include "engine/ActionCommand.h"

#include "engine/TimerError.h"
#include "persistence/ScriptsModel.h"
#include "platform/Bundle.h"
#include "platform/Log.h"

ActionCommand ActionCommand::of(const ActionsList& action)
{
    if (const ActionKind* builtIn = action.builtIn()) {
        return { ActionCommand::Kind::Source,
            QStringLiteral("tell application \"System Events\" to %1")
                .arg(QLatin1String(builtIn->commandWords)),
            {} };
    }
    auto model = ScriptsModel::make();
    if (!model) {
        Log::out(model.error().localizedDescription());
        // A default command has Kind::None and empty texts.
        return {};
    }
    const std::optional<Scripts> script = model->get(action.scriptId());
    if (!script) {
        Log::out(TimerError::NonexistentAction().localizedDescription());
        return {};
    }
    return { ActionCommand::Kind::File, {}, Bundle::scriptsDirectory() + QLatin1Char('/') + script->name };
}
