/*
 * Reads processes from a proc file system mounted at a configurable root. parseStat and
 * programName are pure parsers, and read() combines them with the cmdline, the uptime and
 * ownership into a ProcessInfo whose identity is the pid, start time and boot id. A PidfdWatch
 * either puts a pidfd under a QSocketNotifier or, when no pidfd can be opened, polls the watcher's
 * isRunning check on a timer. Either way it calls its ended callback at most once.
 */
#include "platform/linux/PidfdProcessWatcher.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int pollInterval = 2000;
// The longest name the kernel keeps of a process.
constexpr int kernelNameLength = 15;

// Returns an empty array when the file cannot be opened, and callers treat that as absent data.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return file.readAll();
}

// Without SYS_pidfd_open this fails with ENOSYS, which sends the watch to polling.
int openPidfd(qint64 pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
#else
    Q_UNUSED(pid);
    errno = ENOSYS;
    return -1;
#endif
}

class PidfdWatch final : public QObject, public ProcessWatch
{
public:
    PidfdWatch(PidfdProcessWatcher& watcher, const ProcessIdentity& identity, std::function<void()> ended)
        : m_watcher(watcher)
        , m_identity(identity)
        , m_ended(std::move(ended))
    {
        m_pidfd = openPidfd(identity.pid);
        // ESRCH means the process is already gone, so no polling is set up and the check below
        // ends the watch; any other error falls back to polling.
        if (m_pidfd < 0 && errno != ESRCH) {
            Log::system(QStringLiteral("Process %1 is watched by polling: no pidfd (%2)")
                            .arg(identity.pid)
                            .arg(QString::fromLocal8Bit(strerror(errno))));
            m_poll = std::make_unique<QTimer>();
            m_poll->setInterval(pollInterval);
            QObject::connect(m_poll.get(), &QTimer::timeout, this, [this] {
                if (!m_watcher.isRunning(m_identity))
                    end();
            });
        }
        // Checked once the pidfd holds the process: a PID reused before the open is another process.
        if ((m_pidfd < 0 && !m_poll) || !m_watcher.isRunning(identity)) {
            QTimer::singleShot(0, this, [this] { end(); });
            return;
        }
        if (m_poll) {
            m_poll->start();
            return;
        }
        ::fcntl(m_pidfd, F_SETFD, FD_CLOEXEC);
        m_notifier = std::make_unique<QSocketNotifier>(m_pidfd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { end(); });
    }

    // The notifier goes before the descriptor it watches is closed.
    ~PidfdWatch() override
    {
        m_notifier.reset();
        if (m_pidfd >= 0)
            ::close(m_pidfd);
    }

private:
    void end()
    {
        // A null callback means the watch already ended, so later notifier wake-ups or timer ticks
        // do nothing.
        if (!m_ended)
            return;
        if (m_notifier)
            m_notifier->setEnabled(false);
        if (m_poll)
            m_poll->stop();
        // The handler may drop this watch.
        const std::function<void()> ended = std::exchange(m_ended, nullptr);
        ended();
    }

    PidfdProcessWatcher& m_watcher;
    ProcessIdentity m_identity;
    std::function<void()> m_ended;
    int m_pidfd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_poll;
};

} // namespace

PidfdProcessWatcher::PidfdProcessWatcher(QString proc)
    : m_proc(std::move(proc))
    , m_bootId(QString::fromLatin1(readFile(m_proc + QStringLiteral("/sys/kernel/random/boot_id")).trimmed()))
{ }

// Example: for "42 (a (b) c) S 1 …" the name runs from the first "(" to the last ")", giving "a
// (b) c", and the fields after the ")" start with the state "S".
std::optional<PidfdProcessWatcher::Stat> PidfdProcessWatcher::parseStat(const QByteArray& line)
{
    // The name may hold spaces and parentheses itself: it ends at the last closing one.
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    // The state is the 3rd field of the line, the start time the 22nd.
    constexpr int startTimeField = 22 - 3;
    // A state that is not a single character means the text is not a stat line.
    if (fields.size() <= startTimeField || fields[0].size() != 1)
        return std::nullopt;
    bool ok = false;
    Stat stat;
    stat.startTime = fields[startTimeField].toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    stat.name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
    stat.state = fields[0][0];
    return stat;
}

// Example: the kernel name "gnome-shell-cal" is 15 characters long, and the cmdline
// "/usr/libexec/gnome-shell-calendar-server\0" has the file name "gnome-shell-calendar-server",
// which begins with it, so the full name is returned. Names shorter than 15 characters are
// returned unchanged.
QString PidfdProcessWatcher::programName(const QString& kernelName, const QByteArray& commandLine)
{
    if (kernelName.size() < kernelNameLength)
        return kernelName;
    const QString command
        = QFileInfo(QString::fromLocal8Bit(commandLine.left(commandLine.indexOf('\0')))).fileName();
    return command.startsWith(kernelName) ? command : kernelName;
}

std::optional<ProcessInfo> PidfdProcessWatcher::read(qint64 pid, bool ownOnly)
{
    const QString folder = m_proc + QLatin1Char('/') + QString::number(pid);
    if (ownOnly) {
        struct stat owner = {};
        // Only folders owned by the calling user count; a folder that cannot be inspected is
        // skipped.
        if (::stat(QFile::encodeName(folder).constData(), &owner) != 0 || owner.st_uid != ::getuid())
            return std::nullopt;
    }
    const std::optional<Stat> stat = parseStat(readFile(folder + QStringLiteral("/stat")));
    // Ended, only not collected yet.
    if (!stat || stat->state == 'Z' || stat->state == 'X' || stat->state == 'x')
        return std::nullopt;
    const QByteArray arguments = readFile(folder + QStringLiteral("/cmdline"));
    // An empty cmdline, as kernel threads have, drops the process from the user listing.
    if (ownOnly && arguments.isEmpty())
        return std::nullopt;
    ProcessInfo info;
    info.identity = { pid, stat->startTime, m_bootId };
    info.name = programName(stat->name, arguments);
    QByteArray shown = arguments;
    // Trailing nuls are dropped before the rest become spaces, so "bash\0-c\0x\0" reads as "bash
    // -c x".
    while (shown.endsWith('\0'))
        shown.chop(1);
    info.commandLine = QString::fromLocal8Bit(shown.replace('\0', ' '));
    // The start time is counted in clock ticks since boot, and the tick rate is fetched once.
    static const long ticks = ::sysconf(_SC_CLK_TCK);
    // The first field of the uptime file is seconds since boot. Example: an uptime of 1000.5, a
    // start of 50000 ticks and 100 ticks per second give 1000.5 − 500 = 500.5 seconds. Negative
    // results, for instance from an unreadable uptime, are clamped to 0.
    const double uptime = readFile(m_proc + QStringLiteral("/uptime")).split(' ').value(0).toDouble();
    if (ticks > 0)
        info.runningSeconds = std::max(0.0, uptime - double(stat->startTime) / double(ticks));
    return info;
}

std::vector<ProcessInfo> PidfdProcessWatcher::userProcesses()
{
    std::vector<ProcessInfo> processes;
    // The calling process is left out of its own listing.
    const qint64 own = ::getpid();
    const QStringList entries = QDir(m_proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        // Only numeric folder names are processes.
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid == own)
            continue;
        if (std::optional<ProcessInfo> info = read(pid, true))
            processes.push_back(std::move(*info));
    }
    return processes;
}

std::optional<ProcessInfo> PidfdProcessWatcher::process(qint64 pid)
{
    // Any process visible under the root is read here, whatever its owner.
    if (pid <= 0)
        return std::nullopt;
    return read(pid, false);
}

std::unique_ptr<ProcessWatch> PidfdProcessWatcher::watch(
    const ProcessIdentity& identity, std::function<void()> ended)
{
    // The watch keeps a reference to this watcher, so the watcher must outlive every watch it
    // returns.
    return std::make_unique<PidfdWatch>(*this, identity, std::move(ended));
}
