/*
 * Finds the scripts folder's path through the bundle, creates the folder on demand, and decides
 * which entries count as scripts and what name they show. Of these functions, findOrCreate is the
 * only one that creates anything; lookUp and filePath only build paths.
 */
#include "scripts/ScriptsFolder.h"

#include "platform/Bundle.h"
#include "platform/ScriptKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

Expected<QString, PlatformError> ScriptsFolder::findOrCreate()
{
    const QString path = lookUp();
    // An existing directory is returned as is; otherwise mkpath makes it with any missing parents.
    // A failure carries the path in both the error's details and its message.
    if (QFileInfo(path).isDir() || QDir().mkpath(path))
        return path;
    return unexpected(PlatformError { QStringLiteral("com.Vendane.Quillet.ScriptsFolder"), 1,
        { { QStringLiteral("path"), path } },
        QCoreApplication::translate("ScriptsFolder", "The scripts folder %1 could not be created.")
            .arg(path) });
}

QString ScriptsFolder::lookUp()
{
    return Bundle::scriptsDirectory();
}

QString ScriptsFolder::filePath(const QString& name)
{
    return lookUp() + QLatin1Char('/') + name;
}

bool ScriptsFolder::isScriptFile(const QFileInfo& entry)
{
    // A name beginning with a full stop is refused before its extension is checked.
    return !entry.fileName().startsWith(QLatin1Char('.')) && ScriptKinds::ofName(entry.fileName());
}

QString ScriptsFolder::displayName(const QString& name)
{
    return name.section(QLatin1Char('.'), 0, 0);
}

QString ScriptsFolder::examplesDirectory()
{
    // cleanPath folds the "..": an executable in /app/bin gives /app/Resources/Examples.
    return QDir::cleanPath(Bundle::executableDirectory() + QStringLiteral("/../Resources/Examples"));
}
