#include "platform/linux/XdgLoginItems.h"

#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/XdgDirectories.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// The Exec key's quoting: the path may hold spaces, and a few characters need a backslash.
QString quotedExec(const QString& path)
{
    QString escaped;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    // The string type of desktop entries escapes a backslash once more.
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

XdgLoginItems::XdgLoginItems(QString launcherExecutable)
    : m_launcherExecutable(
        launcherExecutable.isEmpty() ? bundledLauncherExecutable() : std::move(launcherExecutable))
{ }

QString XdgLoginItems::entryPath(const QString& bundleIdentifier)
{
    return XdgDirectories::configHome() + QStringLiteral("/autostart/") + bundleIdentifier
        + QStringLiteral(".desktop");
}

QString XdgLoginItems::bundledLauncherExecutable()
{
    return QDir::cleanPath(Bundle::executableDirectory()
        + QStringLiteral("/../Library/LoginItems/QuilletLauncher.app/Contents/MacOS/QuilletLauncher"));
}

bool XdgLoginItems::setEnabled(const QString& bundleIdentifier, bool enabled)
{
    const QString path = entryPath(bundleIdentifier);
    if (!enabled) {
        if (!QFile::exists(path) || QFile::remove(path))
            return true;
        Log::out(QStringLiteral("The autostart entry %1 could not be removed").arg(path));
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        Log::out(QStringLiteral("The autostart folder for %1 could not be made").arg(path));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Log::out(
            QStringLiteral("The autostart entry %1 could not be written: %2").arg(path, file.errorString()));
        return false;
    }
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=QuilletLauncher\n"
                                         "Comment=Starts Quillet at login\n"
                                         "Exec=%1\n"
                                         "NoDisplay=true\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(quotedExec(m_launcherExecutable));
    file.write(entry.toUtf8());
    if (!file.commit()) {
        Log::out(
            QStringLiteral("The autostart entry %1 could not be written: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}
