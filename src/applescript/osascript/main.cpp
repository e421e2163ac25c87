// quillet-osascript FILE: runs a script file of the command language in its own process.
// Exit status: 0 done, 1 syntax error, 2 runtime error, 64 bad usage, 66 FILE unreadable.
#include "applescript/AppleScript.h"
#include "applescript/PlatformAppleScriptEnvironment.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

enum ExitStatus {
    Done = 0,
    SyntaxError = 1,
    RuntimeError = 2,
    Usage = 64, // EX_USAGE
    NoInput = 66, // EX_NOINPUT
};

void printError(const QString& message)
{
    std::fprintf(stderr, "quillet-osascript: %s\n", message.toUtf8().constData());
}

void runEventLoopFor(double seconds)
{
    // In steps, so that a delay of any length neither overflows nor ends early.
    while (seconds > 0) {
        const double step = std::min(seconds, 3600.0);
        QEventLoop loop;
        QTimer::singleShot(int(step * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        seconds -= step;
    }
}

// The platform's environment, with the event loop turning where a script waits: a notification
// reaches the desktop before the script goes on (the helper may end right after), and a notice
// window of Quillet's own stays alive during a delay.
class HelperEnvironment final : public AppleScriptEnvironment
{
public:
    void performPowerAction(PowerAction action) override { m_platform.performPowerAction(action); }
    Expected<QString, AppleScriptRunError> runShell(const QString& command) override
    {
        return m_platform.runShell(command);
    }
    void displayNotification(const QString& text, const QString& title, const QString& subtitle) override
    {
        m_platform.displayNotification(text, title, subtitle);
        NotificationCenter& center = Platform::notificationCenter();
        if (!center.hasDeliveriesInFlight())
            return;
        QEventLoop loop;
        center.setDeliveriesSettledHandler([&loop] { loop.quit(); });
        loop.exec();
        center.setDeliveriesSettledHandler({});
    }
    void delay(double seconds) override { runEventLoopFor(seconds); }
    void log(const QString& text) override { m_platform.log(text); }

private:
    PlatformAppleScriptEnvironment m_platform;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "%s\n",
            QCoreApplication::translate("quillet-osascript", "usage: quillet-osascript FILE")
                .toUtf8()
                .constData());
        return Usage;
    }
    const QString path = QFile::decodeName(argv[1]);
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        printError(QCoreApplication::translate("quillet-osascript", "%1: cannot read the file: %2")
                       .arg(path,
                           QFileInfo(path).isDir()
                               ? QCoreApplication::translate("quillet-osascript", "it is a folder")
                               : file.errorString()));
        return NoInput;
    }
    AppleScript script(QString::fromUtf8(file.readAll()));

    // Compiling needs no application object, so a broken script fails before any service starts.
    if (auto compiled = script.compile(); !compiled) {
        const AppleScriptSyntaxError& error = compiled.error();
        printError(QCoreApplication::translate("quillet-osascript", "%1:%2: syntax error: %3 (%4)")
                       .arg(path)
                       .arg(error.line)
                       .arg(error.message)
                       .arg(error.number));
        return SyntaxError;
    }

    // The notification backend falls back to a window of its own, which needs widgets; everything
    // else runs without a display.
    const auto& commands = script.commands();
    const bool notifies
        = std::any_of(commands.begin(), commands.end(), [](const AppleScriptCommand& command) {
              return command.kind == AppleScriptCommand::Kind::DisplayNotification;
          });
    std::unique_ptr<QCoreApplication> application = notifies ? std::make_unique<QApplication>(argc, argv)
                                                             : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillet-osascript"));
    QCoreApplication::setOrganizationName(QStringLiteral("Vendane"));

    ScopedPlatform platform(LinuxPlatform::services());
    HelperEnvironment environment;
    const auto ran = script.execute(environment);
    if (!ran)
        printError(QCoreApplication::translate("quillet-osascript", "%1: execution error: %2 (%3)")
                       .arg(path, ran.error().message)
                       .arg(ran.error().number));
    // Without a notification server the notifications are windows of the helper's own: it ends when
    // the last one is closed.
    const QWidgetList windows = notifies ? QApplication::topLevelWidgets() : QWidgetList();
    if (std::any_of(
            windows.begin(), windows.end(), [](const QWidget* window) { return window->isVisible(); })) {
        Platform::notificationCenter().setDeliveriesSettledHandler([] { QCoreApplication::quit(); });
        application->exec();
    }
    return ran ? Done : RuntimeError;
}
