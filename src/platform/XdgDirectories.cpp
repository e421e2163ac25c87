/*
 * Resolves the user's XDG base directories from the environment on each call, taking an absolute
 * variable value cleaned of redundant separators and otherwise a fixed path under the home folder.
 */
#include "platform/XdgDirectories.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString fromEnvironment(const char* variable, const char* fallbackUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    // Relative paths are invalid by the base-directory rules and are ignored.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    // An unset, empty or relative variable lands here: for example ".local/share" becomes
    // "<home>/.local/share".
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallbackUnderHome));
}

} // namespace

QString XdgDirectories::configHome()
{
    return fromEnvironment("XDG_CONFIG_HOME", ".config");
}

QString XdgDirectories::dataHome()
{
    return fromEnvironment("XDG_DATA_HOME", ".local/share");
}

QString XdgDirectories::stateHome()
{
    return fromEnvironment("XDG_STATE_HOME", ".local/state");
}

QString XdgDirectories::runtimeDir()
{
    const QString value = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    // Without a usable variable, Qt's own runtime location is used, not a path under home.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
