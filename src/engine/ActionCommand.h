#pragma once

#include "persistence/ActionsList.h"

#include <QString>

// What running an action kind means: AppleScript source text, a script file, or nothing when the
// script's record is gone.
struct ActionCommand
{
    enum class Kind { None, Source, File };

    // Built-ins: a one-line command to "System Events". A script: its file in the scripts folder, or
    // nothing (with NonexistentAction on standard output) when no record has the id.
    static ActionCommand of(const ActionsList& action);

    Kind kind = Kind::None;
    QString source;
    QString filePath;
};
