/*
 * Turns AppleScript compile failures into platform errors, compiles the runner's own source, and
 * runs script files or given source. Both run operations declare user activity before doing
 * anything, and neither compiles through the compile helpers.
 */
#include "engine/ScriptRunner.h"

#include "applescript/AppleScript.h"
#include "applescript/PlatformAppleScriptEnvironment.h"
#include "platform/Platform.h"
#include "platform/PowerAssertions.h"
#include "platform/ScriptTasks.h"

#include <QFileInfo>

const QString ScriptRunner::userActivityName = QStringLiteral("Quillet: Waking for executing");

PlatformError toPlatformError(AppleScriptError error)
{
    QString description;
    switch (error) {
    case AppleScriptError::syntaxError:
        description = QStringLiteral("The script has a syntax error.");
        break;
    case AppleScriptError::unavailableScript:
        description = QStringLiteral("The script file is missing or cannot be read.");
        break;
    case AppleScriptError::unexpectedError:
        description = QStringLiteral("The script could not be compiled.");
        break;
    }
    // The domain is "AppleScriptError" and the code is the enum's raw value, from 100 to 102.
    return { QStringLiteral("AppleScriptError"), static_cast<int>(error), {}, description };
}

namespace {

Expected<AppleScript, AppleScriptError> compiled(const QString& source)
{
    AppleScript script(source);
    // A failure with an empty message counts as unexpectedError; any failure with a message counts
    // as a syntax error in the script.
    if (auto result = script.compile(); !result) {
        // Without a message and a number the failure is not the script's own.
        if (result.error().message.isEmpty())
            return unexpected(AppleScriptError::unexpectedError);
        return unexpected(AppleScriptError::syntaxError);
    }
    // The compiled script is returned, so that the string variant can give its formatted source.
    return script;
}

} // namespace

Expected<void, AppleScriptError> ScriptRunner::buildAndReturnError() const
{
    if (auto script = compiled(m_source); !script)
        return unexpected(script.error());
    return {};
}

Expected<QString, AppleScriptError> ScriptRunner::buildAndReturnStringAndReturnError() const
{
    auto script = compiled(m_source);
    if (!script)
        return unexpected(script.error());
    return script->formattedSource();
}

Expected<void, PlatformError> ScriptRunner::buildAndRunAtURL(const QString& filePath) const
{
    // The activity is declared first, even when the file then proves unreadable.
    Platform::powerAssertions().declareUserActivity(userActivityName);
    // A missing or unreadable file gives unavailableScript, code 101, and no task is started.
    if (!QFileInfo(filePath).isReadable())
        return unexpected(toPlatformError(AppleScriptError::unavailableScript));
    return Platform::scriptTasks().execute(filePath);
}

void ScriptRunner::buildAndRunWithContents(const QString& source) const
{
    Platform::powerAssertions().declareUserActivity(userActivityName);
    AppleScript script(source);
    PlatformAppleScriptEnvironment environment;
    (void)script.execute(environment);
}
