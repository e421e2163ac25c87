/*
 * Gives fixed identity strings and the per-user file paths, each built from an XDG base directory
 * plus a fixed suffix.
 */
#include "platform/Bundle.h"

#include "platform/Version.h"
#include "platform/XdgDirectories.h"

#include <QCoreApplication>

QString Bundle::identifier()
{
    return QStringLiteral("com.Vendane.Quillet");
}

QString Bundle::applicationId()
{
    return QStringLiteral("com.vendane.quillet");
}

QString Bundle::launcherIdentifier()
{
    return QStringLiteral("com.Vendane.QuilletLauncher");
}

QString Bundle::name()
{
    return QStringLiteral("Quillet");
}

QString Bundle::version()
{
    // Fixed at build time by the QUILLET_VERSION macro.
    return QStringLiteral(QUILLET_VERSION);
}

QString Bundle::settingsFile()
{
    return XdgDirectories::configHome() + QStringLiteral("/Vendane/Quillet.conf");
}

QString Bundle::storeFile()
{
    return XdgDirectories::dataHome() + QStringLiteral("/Quillet/default.sqlite");
}

QString Bundle::errorLogFile()
{
    return XdgDirectories::stateHome() + QStringLiteral("/Quillet/errors.jsonl");
}

QString Bundle::scriptsDirectory()
{
    return XdgDirectories::dataHome() + QStringLiteral("/Quillet/Scripts");
}

QString Bundle::executableDirectory()
{
    // QCoreApplication::applicationDirPath needs the application object to exist when it is
    // called.
    return QCoreApplication::applicationDirPath();
}
