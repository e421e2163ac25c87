#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/linux/DBusTimerAutomationClient.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/PidfdProcessWatcher.h"
#include "platform/linux/XdgActivation.h"
#include "platform/linux/XdgLoginItems.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <memory>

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
    // For the running Quillet's windows when this start hands over; Qt spends the startup id on the
    // first window it shows itself.
    const DesktopActivation activation = XdgActivation::fromEnvironment();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (CommandLine::isCommand(arguments)) {
        // The Quillet that a verb starts in the background shows nothing.
        XdgActivation::clearEnvironment();
        return runCommand(argc, argv);
    }

    QApplication application(argc, argv);
    // Nothing Quillet starts (a script) inherits them.
    XdgActivation::clearEnvironment();
    Program::describeApplication();
    ScopedPlatform platform(LinuxPlatform::services());
    if (const std::optional<QString> wrong = Program::usageError(QApplication::arguments())) {
        std::fprintf(stderr, "quillet: %s\n%s\n", qPrintable(*wrong),
            qPrintable(QCoreApplication::translate("CommandLine", "Try 'quillet --help'.")));
        return CommandLine::Usage;
    }
    if (const std::optional<int> status
        = Program::handOverToRunningInstance(QApplication::arguments(), activation))
        return *status;
    // The desktop entry's actions ask for a window of one mode instead of the plain first window, and a
    // link for the window it names.
    const QString newTimer = Program::newTimerMode(QApplication::arguments());
    const QString link = Program::linkArgument(QApplication::arguments());
    // The startup id went to Qt already.
    std::unique_ptr<Program> program;
    XdgActivation::apply({ {}, activation.activationToken }, [&] {
        program = std::make_unique<Program>(QApplication::arguments().contains(QStringLiteral("--background"))
            || !newTimer.isEmpty() || !link.isEmpty());
        if (!newTimer.isEmpty())
            program->delegate().openNewTimerWindowOfMode(newTimer);
        else if (!link.isEmpty())
            program->delegate().handleExternalURL(link);
    });
    // Where this start looks for its companions: an installed copy must find them beside itself.
    const auto found = [](const QString& path) {
        return QFileInfo(path).isExecutable() ? path : QStringLiteral("missing");
    };
    Log::out(QStringLiteral("Launcher %1, helper %2")
                 .arg(found(XdgLoginItems::bundledLauncherExecutable()),
                     found(Bundle::executableDirectory() + QStringLiteral("/quillet-osascript"))));
    return application.exec();
}
