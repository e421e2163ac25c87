/*
 * Switches start at login on or off by writing or deleting an XDG autostart entry for a bundle
 * identifier. setEnabled builds the path with entryPath. Switching off removes the file. Switching
 * on creates the autostart folder and writes the entry through a QSaveFile, so a failed write
 * leaves any earlier entry in place. The Exec line names the launcher chosen at construction,
 * quoted by quotedExec. Each failure is logged and returned as a PlatformError whose code tells
 * the step: 1 for removal, 2 for the folder, 3 for writing.
 */
#include "platform/linux/XdgLoginItems.h"

#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/XdgDirectories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// The context "XdgLoginItems" is where translators find these strings.
QString tr(const char* text, const char* comment)
{
    return QCoreApplication::translate("XdgLoginItems", text, comment);
}

Unexpected<PlatformError> failed(int code, const QString& reason)
{
    // The reason is logged before it is wrapped, so a caller that drops the error still leaves a
    // trace.
    Log::out(reason);
    return unexpected(PlatformError { QStringLiteral("com.Vendane.Quillet.LoginItems"), code, {}, reason });
}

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
    // The order matters: backslashes are doubled after the loop has added its own. A path /a b$
    // becomes /a b\$ in the loop, then /a b\\$ after the replace, and "/a b\\$" once quoted.
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

// An empty argument falls back to the bundled launcher, resolved once here. A given path is kept
// as it is and is not checked to exist.
XdgLoginItems::XdgLoginItems(QString launcherExecutable)
    : m_launcherExecutable(
        launcherExecutable.isEmpty() ? bundledLauncherExecutable() : std::move(launcherExecutable))
{ }

QString XdgLoginItems::entryPath(const QString& bundleIdentifier)
{
    // The identifier becomes the file name unchanged, so each bundle identifier has its own entry.
    return XdgDirectories::configHome() + QStringLiteral("/autostart/") + bundleIdentifier
        + QStringLiteral(".desktop");
}

QString XdgLoginItems::bundledLauncherExecutable()
{
    // cleanPath folds the "..", so the Exec line holds a plain path. From a directory ending in
    // Contents/MacOS it steps back to Contents.
    return QDir::cleanPath(Bundle::executableDirectory()
        + QStringLiteral("/../Library/LoginItems/QuilletLauncher.app/Contents/MacOS/QuilletLauncher"));
}

Expected<void, PlatformError> XdgLoginItems::setEnabled(const QString& bundleIdentifier, bool enabled)
{
    const QString path = entryPath(bundleIdentifier);
    if (!enabled) {
        QFile file(path);
        // A missing entry counts as success, so switching off can be repeated.
        if (!file.exists() || file.remove())
            return {};
        return failed(1,
            tr("The autostart entry %1 could not be removed: %2", "Preferences")
                .arg(path, file.errorString()));
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(2,
            tr("The autostart folder %1 could not be created", "Preferences")
                .arg(QFileInfo(path).absolutePath()));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(3,
            tr("The autostart entry %1 could not be written: %2", "Preferences")
                .arg(path, file.errorString()));
    // The entry is rewritten whole on every enable, so a changed launcher path replaces an older
    // Exec line.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=QuilletLauncher\n"
                                         "Comment=Starts Quillet at login\n"
                                         "Exec=%1\n"
                                         "NoDisplay=true\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(quotedExec(m_launcherExecutable));
    // The write's result is not checked here: QSaveFile records a write error, and commit then
    // fails.
    file.write(entry.toUtf8());
    if (!file.commit())
        return failed(3,
            tr("The autostart entry %1 could not be written: %2", "Preferences")
                .arg(path, file.errorString()));
    return {};
}
