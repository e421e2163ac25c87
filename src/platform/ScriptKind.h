#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QFileInfo;

// The kinds of script that Quillet lists, edits and runs, told apart by the file's extension (letter
// case counts). This is the one list: the scripts folder, the editor, the save panel, the runner and
// the timer commands all ask it.
enum class ScriptKind {
    AppleScript, // .scpt: text of the command language, run by quillet-osascript
    Workflow, // .workflow: a folder whose executable "run" is the script
    Bash, // .bash: run by /bin/bash
    Shell, // .sh: run by /bin/sh
};

namespace ScriptKinds {

// In the order that the save panel offers them.
const std::vector<ScriptKind>& all();
QStringList extensions();

QString extension(ScriptKind kind);
std::optional<ScriptKind> forExtension(const QString& extension);
// By the name's extension alone, hidden names included; nothing for any other extension.
std::optional<ScriptKind> ofName(const QString& fileName);
// Also asks the right shape: a workflow is a folder, the others are files.
std::optional<ScriptKind> ofFile(const QFileInfo& file);

bool isBundle(ScriptKind kind);
// The shell that runs and checks it (/bin/bash, /bin/sh); empty for the others.
QString shell(ScriptKind kind);

} // namespace ScriptKinds
