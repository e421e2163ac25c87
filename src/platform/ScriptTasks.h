#pragma once

#include "platform/Expected.h"
#include "platform/PlatformError.h"
#include "platform/ScriptKind.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Runs a user script file as a process of its own, not waited for. The kind is taken from the
// file: .bash, .sh, .scpt, or a .workflow bundle. Fails when the kind cannot run or the process
// cannot be started.
class ScriptTasks
{
public:
    // Nothing: the shell finds no fault; otherwise what it says is wrong.
    using CheckResult = Expected<void, QString>;

    virtual ~ScriptTasks();

    Expected<void, PlatformError> execute(const QString& filePath) { return execute(filePath, {}); }
    // `ended` is told when the script's process has ended, if that happens while Quillet runs.
    virtual Expected<void, PlatformError> execute(const QString& filePath, std::function<void()> ended) = 0;

    // Checks the text of a shell script (Bash or Shell) with its shell, without running it, in the
    // background: `done` gets the outcome later, on the main thread, never from inside this call.
    virtual void checkSyntax(
        ScriptKind kind, const QByteArray& text, std::function<void(const CheckResult&)> done)
        = 0;
};
