/*
 * execute() runs three steps in order. commandFor turns the file's kind into an argument list,
 * spawn starts it with posix_spawn, and watch registers the child in m_children under its pid. The
 * child is followed by a pidfd notifier or, without a pidfd, by the shared poll timer, and both
 * paths lead to reap. reap collects the exit status without blocking, logs it, removes the entry
 * and only then calls ended. checkSyntax is independent: a QProcess runs the shell with -n on the
 * text fed through stdin, and whichever of success, start failure or timeout comes first settles
 * the result.
 */
#include "platform/linux/ProcessScriptTasks.h"

#include "platform/Bundle.h"
#include "platform/Log.h"
#include "platform/ScriptKind.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

// The poll interval applies only to children for which no pidfd could be opened.
constexpr int pollInterval = 2000;
// A check of a few kilobytes of shell text takes milliseconds; this only ends a stuck shell.
constexpr int checkTimeout = 5000;

// The script path travels in the error's info under the key "path".
PlatformError scriptError(
    ProcessScriptTasks::ErrorCode code, const QString& description, const QString& filePath)
{
    return { ProcessScriptTasks::errorDomain(), int(code), { { QStringLiteral("path"), filePath } },
        description };
}

// Fails with ENOSYS where the syscall number is not defined, which sends the child to polling.
int openPidfd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid);
    errno = ENOSYS;
    return -1;
#endif
}

// Example: exit(3) gives "ended with exit status 3", and a SIGTERM gives "was ended by signal 15".
QString describeStatus(int status)
{
    if (WIFEXITED(status))
        return QStringLiteral("ended with exit status %1").arg(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return QStringLiteral("was ended by signal %1").arg(WTERMSIG(status));
    return QStringLiteral("ended with wait status %1").arg(status);
}

} // namespace

QString ProcessScriptTasks::errorDomain()
{
    return QStringLiteral("com.Vendane.Quillet.ScriptTasks");
}

ProcessScriptTasks::ProcessScriptTasks()
{
    m_pollTimer.setInterval(pollInterval);
    connect(&m_pollTimer, &QTimer::timeout, this, &ProcessScriptTasks::reapFinished);
}

// Each notifier is reset before its pidfd is closed; the ended callbacks of children still running
// are dropped without being called.
ProcessScriptTasks::~ProcessScriptTasks()
{
    // The scripts go on running; only their watchers end.
    for (auto& [pid, child] : m_children) {
        child.notifier.reset();
        if (child.pidfd >= 0)
            ::close(child.pidfd);
    }
}

Expected<void, PlatformError> ProcessScriptTasks::execute(
    const QString& filePath, std::function<void()> ended)
{
    // If resolving the command or spawning fails, the error is returned and ended is never called.
    auto command = commandFor(filePath);
    if (!command)
        return unexpected(command.error());
    const auto pid = spawn(*command, filePath);
    if (!pid)
        return unexpected(pid.error());
    watch(*pid, filePath, std::move(ended));
    return {};
}

void ProcessScriptTasks::checkSyntax(
    ScriptKind kind, const QByteArray& text, std::function<void(const CheckResult&)> done)
{
    // An empty shell is handled only after all connections exist, so that case reports through the
    // same finish path.
    const QString shell = ScriptKinds::shell(kind);
    auto* process = new QProcess(this);
    // The timer is a child of the process and is deleted with it.
    auto* timeout = new QTimer(process);
    // Once: a shell that is killed, or fails to start, also reports that it finished.
    auto settled = std::make_shared<bool>(false);
    auto finish = [process, settled, done = std::move(done)](const CheckResult& result) {
        if (std::exchange(*settled, true))
            return;
        // deleteLater is used because finish may run inside one of the process's own signals.
        process->deleteLater();
        done(result);
    };
    connect(process, &QProcess::finished, this, [process, finish](int exitCode, QProcess::ExitStatus status) {
        // A zero exit status after a normal exit counts as a clean check; anything else reports
        // what the shell wrote to stderr.
        if (status == QProcess::NormalExit && exitCode == 0) {
            finish({});
            return;
        }
        QString complaint = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
        if (complaint.isEmpty())
            complaint = tr("The shell ended without saying why (exit status %1).").arg(exitCode);
        finish(unexpected(complaint));
    });
    // Queued: a shell that cannot start says so from inside start().
    connect(
        process, &QProcess::errorOccurred, this,
        [process, shell, finish](QProcess::ProcessError error) {
            // When a process fails to start, finished is not emitted, so only this error settles
            // the check; other errors are covered by finished or the timeout.
            if (error == QProcess::FailedToStart)
                finish(unexpected(tr("%1 could not be started: %2").arg(shell, process->errorString())));
        },
        Qt::QueuedConnection);
    connect(timeout, &QTimer::timeout, this, [process, shell, finish] {
        // The finished signal that follows the kill is ignored through the settled flag.
        process->kill();
        finish(unexpected(tr("%1 did not finish its check within five seconds.").arg(shell)));
    });
    // Even this immediate failure is delivered from the event loop, so done never runs before
    // checkSyntax returns.
    if (shell.isEmpty()) {
        QTimer::singleShot(
            0, process, [finish] { finish(unexpected(tr("This kind of script has no shell."))); });
        return;
    }
    timeout->setSingleShot(true);
    timeout->start(checkTimeout);
    // With -n the shell parses commands without running them, and the text arrives on stdin.
    process->start(shell, { QStringLiteral("-n") });
    process->write(text);
    // Closing stdin gives the shell end of input, so it can finish its check.
    process->closeWriteChannel();
}

Expected<QStringList, PlatformError> ProcessScriptTasks::commandFor(const QString& filePath) const
{
    const QFileInfo file(filePath);
    // Both a missing file and an unreadable one give UnreadableFile.
    if (!file.exists() || !file.isReadable()) {
        return unexpected(scriptError(UnreadableFile,
            tr("The script “%1” does not exist or cannot be read.").arg(file.fileName()), filePath));
    }
    const QString path = file.absoluteFilePath();
    const std::optional<ScriptKind> kind = ScriptKinds::ofFile(file);
    // Example: a .sh file yields the shell for its kind followed by the file's absolute path.
    if (kind == ScriptKind::Bash || kind == ScriptKind::Shell)
        return QStringList { ScriptKinds::shell(*kind), path };

    if (kind == ScriptKind::AppleScript) {
        // The environment variable takes precedence; otherwise the helper is looked for next to
        // the executable.
        QString helper = qEnvironmentVariable("QUILLET_OSASCRIPT");
        if (helper.isEmpty())
            helper = Bundle::executableDirectory() + QStringLiteral("/quillet-osascript");
        if (!QFileInfo(helper).isExecutable()) {
            return unexpected(scriptError(MissingRunner,
                tr("The script “%1” cannot run: its interpreter %2 is missing.").arg(file.fileName(), helper),
                filePath));
        }
        return QStringList { helper, path };
    }

    if (kind == ScriptKind::Workflow) {
        // A workflow is a folder, and its "run" file is started with no arguments.
        const QFileInfo run(path + QStringLiteral("/run"));
        if (!run.isFile() || !run.isExecutable()) {
            return unexpected(scriptError(MissingRunner,
                tr("The workflow “%1” cannot run: it has no executable “run” inside.").arg(file.fileName()),
                filePath));
        }
        return QStringList { run.absoluteFilePath() };
    }

    // This branch also covers files whose kind cannot be determined at all.
    return unexpected(scriptError(UnknownKind,
        tr("The script “%1” cannot run: Quillet runs .bash, .sh and .scpt files and .workflow bundles.")
            .arg(file.fileName()),
        filePath));
}

Expected<pid_t, PlatformError> ProcessScriptTasks::spawn(
    const QStringList& command, const QString& filePath) const
{
    // argv points into the buffers of encoded, so encoded must stay alive until posix_spawn has
    // returned.
    std::vector<QByteArray> encoded;
    for (const QString& argument : command)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group: a Ctrl-C at Quillet's terminal or the end of Quillet's group spares it.
    posix_spawnattr_setpgroup(&attributes, 0);
    // The bus library ignores SIGPIPE, and ignored signals would pass on to the script.
    sigset_t noSignals;
    sigemptyset(&noSignals);
    // The empty mask clears any signals blocked in the parent, and setsigdefault restores the
    // default action of every signal in the child.
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    sigset_t allSignals;
    sigfillset(&allSignals);
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    // None of the settings above take effect unless their flags are set here.
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The script's stdin is /dev/null, so it never reads from the parent's stdin.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    pid_t pid = 0;
    // argv[0] is taken as a path exactly as given, with no PATH search, and posix_spawn returns an
    // error number rather than setting errno.
    const int result = posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) {
        return unexpected(scriptError(SpawnFailed,
            tr("The script “%1” could not be started: %2")
                .arg(QFileInfo(filePath).fileName(), QString::fromLocal8Bit(std::strerror(result))),
            filePath));
    }
    return pid;
}

void ProcessScriptTasks::watch(pid_t pid, const QString& filePath, std::function<void()> ended)
{
    // operator[] creates the entry; a pid is unique among the children that have not been reaped.
    Child& child = m_children[pid];
    child.filePath = filePath;
    child.ended = std::move(ended);
    child.pidfd = openPidfd(pid);
    // Restarting an already running poll timer only delays its next tick.
    if (child.pidfd < 0) {
        m_pollTimer.start();
        return;
    }
    ::fcntl(child.pidfd, F_SETFD, FD_CLOEXEC);
    // A pidfd becomes readable when its process ends.
    child.notifier = std::make_unique<QSocketNotifier>(child.pidfd, QSocketNotifier::Read);
    // The lambda captures the pid rather than the Child, because reap looks the entry up and it
    // may already be gone.
    connect(child.notifier.get(), &QSocketNotifier::activated, this, [this, pid] { reap(pid); });
}

void ProcessScriptTasks::reapFinished()
{
    // The pids are collected first because reap erases map entries, which would break the
    // iteration.
    std::vector<pid_t> polled;
    for (const auto& [pid, child] : m_children) {
        if (child.pidfd < 0)
            polled.push_back(pid);
    }
    for (const pid_t pid : polled)
        reap(pid);
    // The timer stops once no child without a pidfd is left.
    const bool stillPolling = std::any_of(
        m_children.begin(), m_children.end(), [](const auto& entry) { return entry.second.pidfd < 0; });
    if (!stillPolling)
        m_pollTimer.stop();
}

// Returns false while the child is still running; returns true once it has been collected or can
// no longer be waited for.
bool ProcessScriptTasks::reap(pid_t pid)
{
    int status = 0;
    pid_t result;
    do {
        // A wait interrupted by a signal is retried.
        result = ::waitpid(pid, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == 0)
        return false;

    const auto it = m_children.find(pid);
    // A pid without an entry has already been handled, so there is nothing to clean up.
    if (it == m_children.end())
        return true;
    // Any other result, such as -1 when the child can no longer be waited for, is logged as an end
    // with unknown status.
    if (result == pid)
        Log::system(QStringLiteral("Script %1 (pid %2) %3")
                        .arg(it->second.filePath)
                        .arg(pid)
                        .arg(describeStatus(status)));
    else
        Log::system(QStringLiteral("Script %1 (pid %2) ended; its status is unknown")
                        .arg(it->second.filePath)
                        .arg(pid));
    // The entry is moved out and erased before ended runs, so the callback finds the map
    // consistent and may start new scripts.
    Child child = std::move(it->second);
    m_children.erase(it);
    if (child.notifier) {
        child.notifier->setEnabled(false);
        // We may be inside its activated() signal.
        child.notifier.release()->deleteLater();
    }
    if (child.pidfd >= 0)
        ::close(child.pidfd);
    // ended runs last, after all cleanup.
    if (child.ended)
        child.ended();
    return true;
}
