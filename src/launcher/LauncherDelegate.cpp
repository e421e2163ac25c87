/*
 * Runs the login-item launcher on the D-Bus session bus. It exits at once when there is no bus or
 * when the main app already owns its bus name. Otherwise it listens for a "killme" signal, starts
 * the main app, and quits the event loop once the signal carries the main app's identifier. main
 * uses the returned status to decide whether to exit or to run the event loop.
 */
#include "launcher/LauncherDelegate.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>

#include <optional>

const QString LauncherDelegate::quilletIdentifier = QStringLiteral("com.Vendane.Quillet");
const QString LauncherDelegate::launcherIdentifier = QStringLiteral("com.Vendane.QuilletLauncher");

namespace {

const QString notificationsPath = QStringLiteral("/com/Vendane/DistributedNotifications");
const QString notificationsInterface = QStringLiteral("com.Vendane.DistributedNotifications");

} // namespace

LauncherDelegate::LauncherDelegate(QDBusConnection bus)
    : m_bus(std::move(bus))
{ }

QString LauncherDelegate::quilletExecutable(const QString& launcherBundle)
{
    QStringList components = QDir::cleanPath(launcherBundle).split(QLatin1Char('/'));
    // For "/A.app/Contents/Library/LoginItems/L.app" the pieces are "", "A.app", "Contents",
    // "Library", "LoginItems", "L.app"; keeping three and appending gives
    // "/A.app/Contents/MacOS/Quillet". A path of three or fewer pieces keeps none and gives a
    // relative "MacOS/Quillet".
    components.resize(std::max<qsizetype>(0, components.size() - 3));
    components << QStringLiteral("MacOS") << QStringLiteral("Quillet");
    return components.join(QLatin1Char('/'));
}

QString LauncherDelegate::bundleOfExecutable(const QString& executable)
{
    // cleanPath resolves the ".." parts lexically: "/X/L.app/Contents/MacOS/QuilletLauncher" gives
    // "/X/L.app".
    return QDir::cleanPath(executable + QStringLiteral("/../../.."));
}

std::optional<int> LauncherDelegate::applicationDidFinishLaunching(const QString& ownExecutable)
{
    if (!m_bus.isConnected()) {
        qWarning("QuilletLauncher: no session bus: %s", qPrintable(m_bus.lastError().message()));
        // Exit status 1: without a bus neither the check below nor the signal could work.
        return 1;
    }
    // Owned while the launcher runs: that is how Quillet knows to post "killme".
    if (!m_bus.registerService(launcherIdentifier))
        qWarning("QuilletLauncher: the name %s is taken", qPrintable(launcherIdentifier));
    if (m_bus.interface()->isServiceRegistered(quilletIdentifier).value())
        return 0;
    // Observed before Quillet starts, so that its "killme" cannot come too early.
    m_bus.connect(QString(), notificationsPath, notificationsInterface, QStringLiteral("Posted"),
        { QStringLiteral("killme") }, QString(), this, SLOT(posted(QString, QString)));
    const QString quillet = quilletExecutable(bundleOfExecutable(ownExecutable));
    if (!QProcess::startDetached(quillet, {}))
        // Stays to wait: Quillet started by hand ends the launcher too.
        qWarning("QuilletLauncher: Quillet could not be started from %s", qPrintable(quillet));
    return std::nullopt;
}

void LauncherDelegate::posted(const QString& name, const QString& object)
{
    // Both the name and the identifier must match, so a "killme" from another sender does not end
    // the launcher.
    if (name == QLatin1String("killme") && object == quilletIdentifier)
        QCoreApplication::quit();
}
