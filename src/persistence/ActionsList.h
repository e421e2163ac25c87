#pragma once

#include "platform/ActionKinds.h"

#include <QString>

#include <optional>

// The action kind of a timer: one of the built-in kinds of ActionKinds, or a user script by the id of
// its Scripts record.
class ActionsList
{
public:
    // The action code of a script; the built-in kinds have theirs in their rows.
    static constexpr int scriptActionCode = 4;

    static ActionsList Script(QString id) { return ActionsList(std::nullopt, std::move(id)); }
    static ActionsList BuiltIn(PowerAction action) { return ActionsList(action); }
    static ActionsList ShutDown() { return BuiltIn(PowerAction::ShutDown); }
    static ActionsList Restart() { return BuiltIn(PowerAction::Restart); }
    static ActionsList Sleep() { return BuiltIn(PowerAction::Sleep); }
    static ActionsList LogOut() { return BuiltIn(PowerAction::LogOut); }

    // The action-code decoding: a built-in kind's code, or 4 for Script(scriptId); any other code gives
    // nothing.
    static std::optional<ActionsList> fromActionCode(int code, const QString& scriptId);

    bool isScript() const { return !m_builtIn; }
    // The built-in kind; nothing for a script.
    const std::optional<PowerAction>& powerAction() const { return m_builtIn; }
    // Its row; nothing for a script.
    const ActionKind* builtIn() const { return m_builtIn ? &ActionKinds::of(*m_builtIn) : nullptr; }
    // The id of the Scripts record; empty for the built-in kinds.
    QString scriptId() const { return m_scriptId; }

    // The integer that stored records keep.
    int actionCode() const;
    // "Script", or the built-in kind's case name ("ShutDown", "Restart", …).
    QString caseName() const;

    // The built-in names through the translation look-up; a script's record name up to its first full
    // stop, or "Script" when no record has the id.
    QString displayName() const;

    friend bool operator==(const ActionsList&, const ActionsList&) = default;

private:
    explicit ActionsList(std::optional<PowerAction> builtIn, QString scriptId = {})
        : m_builtIn(builtIn)
        , m_scriptId(std::move(scriptId))
    { }

    std::optional<PowerAction> m_builtIn;
    QString m_scriptId;
};
