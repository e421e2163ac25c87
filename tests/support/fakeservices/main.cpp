// Fakes of the desktop's D-Bus services for the tests: logind, a notification server, the screen
// saver (which also locks), power management and the session managers of three desktops. It answers on the
// bus it is started on, records every call and offers a control interface (FakeServicesControl::service()).
#include "FakeDesktop.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnectionInterface>

#include <cstdio>

int main(int argc, char** argv)
{
    // The application must exist before the parser and the bus connection are used, and exec below
    // runs its event loop.
    QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.addOptions({
        { QStringLiteral("logind"), QStringLiteral("Play logind.") },
        { QStringLiteral("logind-refuses"), QStringLiteral("Play a logind that refuses every call.") },
        { QStringLiteral("logind-error"),
            QStringLiteral("Play a logind that answers power calls with this error."),
            QStringLiteral("name") },
        { QStringLiteral("can-hibernate"),
            QStringLiteral("logind's answer to CanHibernate: yes (by default), challenge, no or na."),
            QStringLiteral("answer"), QStringLiteral("yes") },
        { QStringLiteral("can-hybrid-sleep"),
            QStringLiteral("logind's answer to CanHybridSleep: yes (by default), challenge, no or na."),
            QStringLiteral("answer"), QStringLiteral("yes") },
        { QStringLiteral("notifications"), QStringLiteral("Play a notification server with actions.") },
        { QStringLiteral("notifications-without-actions"),
            QStringLiteral("Play a notification server without the actions capability.") },
        { QStringLiteral("screensaver"), QStringLiteral("Play the screen saver.") },
        { QStringLiteral("screensaver-path"), QStringLiteral("The screen saver's object path."),
            QStringLiteral("path") },
        { QStringLiteral("power-management"), QStringLiteral("Play the power manager's inhibitor.") },
        { QStringLiteral("gnome"), QStringLiteral("Play the GNOME session manager.") },
        { QStringLiteral("kde"), QStringLiteral("Play the KDE shutdown service.") },
        { QStringLiteral("xfce"), QStringLiteral("Play the Xfce session manager.") },
        { QStringLiteral("status-notifier-watcher"),
            QStringLiteral("Play a panel's status area: a StatusNotifierWatcher with a host.") },
        { QStringLiteral("reply-delay-ms"), QStringLiteral("Answer every call this late."),
            QStringLiteral("milliseconds") },
    });
    // Exits with usage help on unknown options.
    parser.process(application);

    FakeDesktopOptions options;
    // Asking for a refusing or failing logind implies playing logind.
    options.logind = parser.isSet(QStringLiteral("logind")) || parser.isSet(QStringLiteral("logind-refuses"));
    options.logindRefuses = parser.isSet(QStringLiteral("logind-refuses"));
    options.logindError = parser.value(QStringLiteral("logind-error"));
    options.logind = options.logind || !options.logindError.isEmpty();
    // These options default to "yes", so an unset option keeps logind's usual answer.
    options.canHibernate = parser.value(QStringLiteral("can-hibernate"));
    options.canHybridSleep = parser.value(QStringLiteral("can-hybrid-sleep"));
    options.notifications = parser.isSet(QStringLiteral("notifications"))
        || parser.isSet(QStringLiteral("notifications-without-actions"));
    // Actions stay on unless the server is started without them, which also switches the server
    // on.
    options.notificationActions = !parser.isSet(QStringLiteral("notifications-without-actions"));
    options.screenSaver = parser.isSet(QStringLiteral("screensaver"));
    // Only an explicit path replaces the default screen saver path.
    if (parser.isSet(QStringLiteral("screensaver-path")))
        options.screenSaverPath = parser.value(QStringLiteral("screensaver-path"));
    options.powerManagement = parser.isSet(QStringLiteral("power-management"));
    options.gnome = parser.isSet(QStringLiteral("gnome"));
    options.kde = parser.isSet(QStringLiteral("kde"));
    options.xfce = parser.isSet(QStringLiteral("xfce"));
    options.statusNotifierWatcher = parser.isSet(QStringLiteral("status-notifier-watcher"));
    // An unset or non-numeric value becomes 0, meaning replies go out at once.
    options.replyDelayMs = parser.value(QStringLiteral("reply-delay-ms")).toInt();

    QDBusConnection connection = QDBusConnection::sessionBus();
    if (!connection.isConnected()) {
        std::fprintf(stderr, "quillet-fake-services: no bus\n");
        return 1;
    }
    FakeDesktop desktop(options, connection);
    // SubPath sends calls for "/" and every path below it to the one object, which sorts them out
    // itself.
    if (!connection.registerVirtualObject(QStringLiteral("/"), &desktop, QDBusConnection::SubPath)) {
        std::fprintf(stderr, "quillet-fake-services: cannot register the objects\n");
        return 1;
    }
    // Names are taken only after the object is registered, so calls are answered from the moment a
    // name is owned. DontQueueService makes the program exit at once if another owner holds a
    // name.
    for (const QString& service : desktop.services()) {
        const auto reply = connection.interface()->registerService(service,
            QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
            std::fprintf(stderr, "quillet-fake-services: cannot own %s\n", qPrintable(service));
            return 1;
        }
    }
    // Runs until killed; the fake never exits by itself.
    return application.exec();
}
