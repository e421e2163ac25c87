/*
 * Carries out the script commands on the real system. Power actions and notifications go to the
 * platform services. A shell command runs as a child `/bin/sh -c`, and its output becomes the
 * command's result or its error. A delay blocks the calling thread, and log text goes to the log
 * output. No state is kept between calls.
 */
#include "applescript/PlatformAppleScriptEnvironment.h"

#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>

namespace {

// Removes at most one trailing newline, so "a\n\n" becomes "a\n" and an empty text stays empty.
QString withoutFinalNewline(QString text)
{
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

void PlatformAppleScriptEnvironment::performPowerAction(PowerAction action)
{
    Platform::powerActions().perform(action);
}

Expected<QString, AppleScriptRunError> PlatformAppleScriptEnvironment::runShell(const QString& command)
{
    QProcess shell;
    // With standard input on the null device, a command that reads input gets end-of-file at once
    // instead of blocking.
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), command });
    // -1 means no time limit; a shell that cannot start gives ShellFailed with Qt's error text.
    if (!shell.waitForStarted(-1)) {
        return unexpected(AppleScriptRunError {
            QCoreApplication::translate("AppleScript", "The shell could not be started: %1")
                .arg(shell.errorString()),
            AppleScriptErrorNumber::ShellFailed });
    }
    // Also without a time limit: the script waits as long as the command runs.
    shell.waitForFinished(-1);
    const QString output = withoutFinalNewline(QString::fromUtf8(shell.readAllStandardOutput()));
    const QString errors = withoutFinalNewline(QString::fromUtf8(shell.readAllStandardError()));
    // A crash or signal reports the command's error output when there is any, otherwise a fixed
    // text.
    if (shell.exitStatus() != QProcess::NormalExit) {
        return unexpected(AppleScriptRunError { errors.isEmpty()
                ? QCoreApplication::translate("AppleScript", "The shell was ended by a signal.")
                : errors,
            AppleScriptErrorNumber::ShellFailed });
    }
    // The error number is the exit code itself: `exit 3` gives number 3, with the error output or
    // "status 3" as its text.
    if (shell.exitCode() != 0) {
        return unexpected(AppleScriptRunError { errors.isEmpty()
                ? QCoreApplication::translate("AppleScript", "The command exited with status %1.")
                      .arg(shell.exitCode())
                : errors,
            shell.exitCode() });
    }
    return output;
}

void PlatformAppleScriptEnvironment::displayNotification(
    const QString& text, const QString& title, const QString& subtitle)
{
    UserNotificationContent content;
    // An empty title falls back to the bundle's name.
    content.title = title.isEmpty() ? Bundle::name() : title;
    content.informativeText = text;
    content.subtitle = subtitle;
    content.critical = false;
    Platform::notificationCenter().deliver(content);
}

void PlatformAppleScriptEnvironment::delay(double seconds)
{
    // In steps, so that a delay of any length neither overflows nor ends early.
    while (seconds > 0) {
        // One-hour chunks: 5400 seconds sleeps 3600, then 1800.
        const double step = std::min(seconds, 3600.0);
        QThread::usleep(static_cast<unsigned long>(step * 1e6));
        seconds -= step;
    }
}

void PlatformAppleScriptEnvironment::log(const QString& text)
{
    Log::out(text);
}
