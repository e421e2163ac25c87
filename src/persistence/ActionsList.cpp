/*
 * Converts an action kind to and from the integer code stored in records, and builds its name from
 * the ActionKinds table or, for a script, from the Scripts record it points to.
 */
#include "persistence/ActionsList.h"

#include "persistence/ScriptsModel.h"

#include <QCoreApplication>

std::optional<ActionsList> ActionsList::fromActionCode(int code, const QString& scriptId)
{
    // Checked before the table, so code 4 always decodes as a script.
    if (code == scriptActionCode)
        return Script(scriptId);
    if (const ActionKind* kind = ActionKinds::withCode(code))
        return BuiltIn(kind->action);
    return std::nullopt;
}

int ActionsList::actionCode() const
{
    // Example: a built-in kind gives the code from its table row; a script gives 4.
    return m_builtIn ? ActionKinds::of(*m_builtIn).code : scriptActionCode;
}

QString ActionsList::caseName() const
{
    return m_builtIn ? QLatin1String(ActionKinds::of(*m_builtIn).caseName) : QStringLiteral("Script");
}

QString ActionsList::displayName() const
{
    if (m_builtIn)
        return ActionKinds::of(*m_builtIn).name.translated();
    // If the model cannot be made, or no record has the id, the translated "Script" below is used.
    if (auto model = ScriptsModel::make()) {
        if (const std::optional<Scripts> script = model->get(m_scriptId))
            return script->name.section(QLatin1Char('.'), 0, 0);
    }
    return QCoreApplication::translate("ActionsList", "Script", "Action description");
}
