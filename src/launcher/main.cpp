/*
 * Starts the launcher and either exits with the status it gives or runs the event loop until the
 * main app's signal quits it.
 */
#include "launcher/LauncherDelegate.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("QuilletLauncher"));
    LauncherDelegate delegate(QDBusConnection::sessionBus());
    // A status means the launcher is done already; nothing means it waits in the event loop.
    if (const auto status = delegate.applicationDidFinishLaunching(QCoreApplication::applicationFilePath()))
        return *status;
    return QCoreApplication::exec();
}
