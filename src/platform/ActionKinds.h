#pragma once

#include "platform/PowerActions.h"

#include <QString>

#include <vector>

// A text of the table, translated where it is shown.
struct ActionText
{
    const char* context;
    const char* source;
    const char* comment;

    QString translated() const;
};

// One built-in action kind: everything the program says and does about it, in one row. A new kind is
// one row here (and a PowerAction case), its call in each PowerActions backend, and its texts.
struct ActionKind
{
    PowerAction action;
    // The integer that stored records keep; never reused.
    int code;
    // The name that stored settings, the bus and scripts use: "ShutDown".
    const char* caseName;
    // The command line's verb: "shutdown".
    const char* verb;
    // The command language's words to "System Events", also the dry run's and the log's: "shut down".
    const char* commandWords;
    // Its segment in the action selectors; -1 for a kind listed in the last segment's menu.
    int segment;
    // The image of its segment, or nullptr for a segment labelled with its name; for a kind of the last
    // segment's menu, the last segment's image while it is chosen.
    const char* image;
    // Whether the user is reminded to save their work before such a timer starts.
    bool remindsToSaveWork;
    // "Shutdown": menus, notifications, records' names.
    ActionText name;
    // "shut down", in the user's language: "Quillet could not shut down: …".
    ActionText words;
    // "shut down the computer": what a script that does it is said to do before it runs.
    ActionText consequence;
};

namespace ActionKinds {

// Every built-in kind: those with a segment in the segments' order, then the last segment's menu's.
const std::vector<ActionKind>& all();
const ActionKind& of(PowerAction action);
const ActionKind* withCode(int code);
// Case-insensitive.
const ActionKind* withCaseName(const QString& caseName);
const ActionKind* withVerb(const QString& verb);
const ActionKind* atSegment(int segment);
// Whether the computer can do it (the power backend's answer).
bool available(PowerAction action);

} // namespace ActionKinds
