#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/linux/DBusTimerAutomationClient.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/PidfdProcessWatcher.h"
#include "platform/linux/XdgLoginItems.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// The verbs need no display: they only talk to the running Quillet.
int runCommand(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(Bundle::name());
    QCoreApplication::setApplicationVersion(Bundle::version());
    DBusTimerAutomationClient client(Bundle::identifier(), QCoreApplication::applicationFilePath());
    PidfdProcessWatcher processes;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CommandLine(client, out, err, processes).run(QCoreApplication::arguments());
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (CommandLine::isCommand(arguments))
        return runCommand(argc, argv);

    QApplication application(argc, argv);
    Program::describeApplication();
    ScopedPlatform platform(LinuxPlatform::services());
    if (const std::optional<int> status = Program::handOverToRunningInstance(QApplication::arguments()))
        return *status;
    // The desktop entry's actions ask for a window of one mode instead of the plain first window.
    const QString newTimer = Program::newTimerMode(QApplication::arguments());
    Program program(
        QApplication::arguments().contains(QStringLiteral("--background")) || !newTimer.isEmpty());
    if (!newTimer.isEmpty())
        program.delegate().openNewTimerWindowOfMode(newTimer);
    // Where this start looks for its companions: an installed copy must find them beside itself.
    const auto found = [](const QString& path) {
        return QFileInfo(path).isExecutable() ? path : QStringLiteral("missing");
    };
    Log::out(QStringLiteral("Launcher %1, helper %2")
                 .arg(found(XdgLoginItems::bundledLauncherExecutable()),
                     found(Bundle::executableDirectory() + QStringLiteral("/quillet-osascript"))));
    return application.exec();
}
