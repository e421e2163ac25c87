#pragma once

#include "platform/ProcessWatcher.h"

#include <QString>

// The processes as /proc tells of them. A watch holds a pidfd of its process, which becomes readable
// when the process ends, under a socket notifier: the event loop wakes only then. The process is
// checked against its identity after the pidfd is opened, so a PID that was reused before is never
// watched in its place. Where a pidfd cannot be had, the watch looks at /proc every two seconds.
class PidfdProcessWatcher final : public ProcessWatcher
{
public:
    // `proc`: where the process file system is mounted, for tests.
    explicit PidfdProcessWatcher(QString proc = QStringLiteral("/proc"));

    std::vector<ProcessInfo> userProcesses() override;
    std::optional<ProcessInfo> process(qint64 pid) override;
    std::unique_ptr<ProcessWatch> watch(
        const ProcessIdentity& identity, std::function<void()> ended) override;

    // What /proc/PID/stat holds of a process: nothing when the text is not such a line. `name`: the
    // kernel's name of the process, between the parentheses; `state`: its state letter.
    struct Stat
    {
        QString name;
        char state = '?';
        quint64 startTime = 0;
    };
    static std::optional<Stat> parseStat(const QByteArray& line);
    // The program's name: the kernel's, unless it was cut to 15 characters and the command's file name
    // begins with it.
    static QString programName(const QString& kernelName, const QByteArray& commandLine);

private:
    std::optional<ProcessInfo> read(qint64 pid, bool ownOnly);
    QString m_proc;
    QString m_bootId;
};
