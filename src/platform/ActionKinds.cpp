/*
 * Holds the table of built-in action kinds and the look-ups into it. all() builds the table once.
 * of() finds a kind by its PowerAction and expects one to exist. withCode, withCaseName, withVerb
 * and atSegment share a linear search that gives nullptr when nothing matches. Texts are kept as
 * untranslated source strings and are translated only when translated() is called, so each call
 * follows the language loaded at that moment.
 */
#include "platform/ActionKinds.h"

#include "platform/Platform.h"

#include <QCoreApplication>

#include <algorithm>

// QT_TRANSLATE_NOOP3 gives {text, comment}; the macros let lupdate find the texts of the table.
namespace {

// Spreads the {text, comment} pair of QT_TRANSLATE_NOOP3 into an ActionText under the given
// context.
ActionText text(const char* context, std::pair<const char*, const char*> sourceAndComment)
{
    return { context, sourceAndComment.first, sourceAndComment.second };
}

} // namespace

QString ActionText::translated() const
{
    // The text found depends on the translators installed when this is called; rows with no
    // comment pass nullptr.
    return QCoreApplication::translate(context, source, comment);
}

const std::vector<ActionKind>& ActionKinds::all()
{
    // Each row follows ActionKind's member order: action, code, case name, verb, command words,
    // segment, image, save reminder, then name, words and consequence. Codes are 0 to 3 and 5 to
    // 7. Kinds with segments 0 to 3 come first, then those with -1.
    static const std::vector<ActionKind> kinds {
        { PowerAction::ShutDown, 0, "ShutDown", "shutdown", "shut down", 0, nullptr, true,
            text("ActionsList", QT_TRANSLATE_NOOP3("ActionsList", "Shutdown", "Action description")),
            { "PowerActions", QT_TRANSLATE_NOOP("PowerActions", "shut down"), nullptr },
            { "ScriptEditor", QT_TRANSLATE_NOOP("ScriptEditor", "shut down the computer"), nullptr } },
        { PowerAction::Restart, 1, "Restart", "restart", "restart", 1, nullptr, true,
            text("ActionsList", QT_TRANSLATE_NOOP3("ActionsList", "Restart", "Action description")),
            { "PowerActions", QT_TRANSLATE_NOOP("PowerActions", "restart"), nullptr },
            { "ScriptEditor", QT_TRANSLATE_NOOP("ScriptEditor", "restart the computer"), nullptr } },
        { PowerAction::Sleep, 2, "Sleep", "sleep", "sleep", 2, nullptr, false,
            text("ActionsList", QT_TRANSLATE_NOOP3("ActionsList", "Sleep", "Action description")),
            { "PowerActions", QT_TRANSLATE_NOOP("PowerActions", "sleep"), nullptr },
            { "ScriptEditor", QT_TRANSLATE_NOOP("ScriptEditor", "put the computer to sleep"), nullptr } },
        { PowerAction::LogOut, 3, "LogOut", "logout", "log out", 3, "logOut", false,
            text("ActionsList", QT_TRANSLATE_NOOP3("ActionsList", "Log Out", "Action description")),
            { "PowerActions", QT_TRANSLATE_NOOP("PowerActions", "log out"), nullptr },
            { "ScriptEditor", QT_TRANSLATE_NOOP("ScriptEditor", "log you out"), nullptr } },
        // Code 4 is a script's.
        { PowerAction::Hibernate, 5, "Hibernate", "hibernate", "hibernate", -1, "hibernate", false,
            text("ActionsList", QT_TRANSLATE_NOOP3("ActionsList", "Hibernate", "Action description")),
            { "PowerActions", QT_TRANSLATE_NOOP("PowerActions", "hibernate"), nullptr },
            { "ScriptEditor", QT_TRANSLATE_NOOP("ScriptEditor", "hibernate the computer"), nullptr } },
        { PowerAction::HybridSleep, 6, "HybridSleep", "hybrid-sleep", "hybrid sleep", -1, "hybridSleep",
            false,
            text("ActionsList", QT_TRANSLATE_NOOP3("ActionsList", "Hybrid Sleep", "Action description")),
            { "PowerActions", QT_TRANSLATE_NOOP("PowerActions", "go into hybrid sleep"), nullptr },
            { "ScriptEditor", QT_TRANSLATE_NOOP("ScriptEditor", "put the computer into hybrid sleep"),
                nullptr } },
        // Not a power action: the session goes on behind the lock, so nothing needs saving first.
        { PowerAction::LockScreen, 7, "LockScreen", "lock", "lock screen", -1, "lockScreen", false,
            text("ActionsList", QT_TRANSLATE_NOOP3("ActionsList", "Lock Screen", "Action description")),
            { "PowerActions", QT_TRANSLATE_NOOP("PowerActions", "lock the screen"), nullptr },
            { "ScriptEditor", QT_TRANSLATE_NOOP("ScriptEditor", "lock the screen"), nullptr } },
    };
    return kinds;
}

const ActionKind& ActionKinds::of(PowerAction action)
{
    const std::vector<ActionKind>& kinds = all();
    const auto found = std::find_if(
        kinds.begin(), kinds.end(), [action](const ActionKind& kind) { return kind.action == action; });
    // Only debug builds check that the action has a row.
    Q_ASSERT(found != kinds.end());
    return *found;
}

namespace {

template<typename Predicate> const ActionKind* find(Predicate predicate)
{
    const std::vector<ActionKind>& kinds = ActionKinds::all();
    const auto found = std::find_if(kinds.begin(), kinds.end(), predicate);
    // A pointer into the static table, so it stays valid for the rest of the program.
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace

const ActionKind* ActionKinds::withCode(int code)
{
    return find([code](const ActionKind& kind) { return kind.code == code; });
}

const ActionKind* ActionKinds::withCaseName(const QString& caseName)
{
    return find([&caseName](const ActionKind& kind) {
        // "shutdown" and "SHUTDOWN" both find ShutDown.
        return caseName.compare(QLatin1String(kind.caseName), Qt::CaseInsensitive) == 0;
    });
}

const ActionKind* ActionKinds::withVerb(const QString& verb)
{
    // Exact and case-sensitive, unlike withCaseName.
    return find([&verb](const ActionKind& kind) { return verb == QLatin1String(kind.verb); });
}

const ActionKind* ActionKinds::atSegment(int segment)
{
    // Rejected first because every menu kind holds -1, so atSegment(-1) would otherwise return
    // Hibernate, the first of them.
    if (segment < 0)
        return nullptr;
    return find([segment](const ActionKind& kind) { return kind.segment == segment; });
}

bool ActionKinds::available(PowerAction action)
{
    // Asks the platform's power backend on each call; nothing is cached here.
    return Platform::powerActions().isAvailable(action);
}
