#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One process, told apart from every later process that gets its PID: its start (clock ticks after the
// boot, as /proc/PID/stat gives it) and the boot it ran in.
struct ProcessIdentity
{
    qint64 pid = 0;
    quint64 startTime = 0;
    QString bootId;

    friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

// A running process as a list shows it.
struct ProcessInfo
{
    ProcessIdentity identity;
    // The program's name: the kernel's name of the process, or its command's file name where the
    // kernel cut that short.
    QString name;
    // Its arguments, joined by spaces; empty for a process without any (a kernel thread).
    QString commandLine;
    double runningSeconds = 0;
};

// A watch of one process; dropping it ends the watch.
class ProcessWatch
{
public:
    virtual ~ProcessWatch();
};

// The processes of the computer: which run, and when one ends.
class ProcessWatcher
{
public:
    virtual ~ProcessWatcher();

    // The user's own programs that run now: processes with a command line, Quillet's own not among
    // them.
    virtual std::vector<ProcessInfo> userProcesses() = 0;
    // The process that has the PID now, of any user; nothing when none runs. A process that has ended
    // and waits for its parent to collect it has ended.
    virtual std::optional<ProcessInfo> process(qint64 pid) = 0;
    // Whether that very process still runs.
    bool isRunning(const ProcessIdentity& identity);
    // Calls `ended` once, from the event loop, when the process has ended: soon after the call when it
    // has already, or when its PID belongs to another process now. Waiting costs no wake-up.
    virtual std::unique_ptr<ProcessWatch> watch(const ProcessIdentity& identity, std::function<void()> ended)
        = 0;
};
