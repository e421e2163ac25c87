#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/Bundle.h"
#include "platform/Platform.h"
#include "platform/linux/DBusTimerAutomationClient.h"
#include "platform/linux/LinuxPlatform.h"

#include <QApplication>

#include <cstdio>

namespace {

// The verbs need no display: they only talk to the running Quillet.
int runCommand(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(Bundle::name());
    QCoreApplication::setApplicationVersion(Bundle::version());
    DBusTimerAutomationClient client(Bundle::identifier(), QCoreApplication::applicationFilePath());
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CommandLine(client, out, err).run(QCoreApplication::arguments());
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
    Program program(QApplication::arguments().contains(QStringLiteral("--background")));
    return application.exec();
}
