#pragma once

#include "platform/ProcessWatcher.h"

#include <map>
#include <set>

// The processes a test starts and ends. An end tells the process's watches at once, as the event loop
// would; a watch of a process that has ended already is told at the run loop's next turn.
class FakeProcessWatcher final : public ProcessWatcher
{
public:
    std::vector<ProcessInfo> userProcesses() override;
    std::optional<ProcessInfo> process(qint64 pid) override;
    std::unique_ptr<ProcessWatch> watch(
        const ProcessIdentity& identity, std::function<void()> ended) override;

    // A process that runs from now on; `otherUser`: one of another user's, which only process() finds.
    ProcessIdentity start(qint64 pid, const QString& name, quint64 startTime = 1000,
        const QString& commandLine = {}, bool otherUser = false);
    // The process ends.
    void end(qint64 pid);

    // The watches that have not been dropped.
    int watchCount() const { return int(m_watches.size()); }

    std::map<qint64, ProcessInfo> running;
    std::set<qint64> otherUsers;

private:
    class Watch;
    struct Entry
    {
        ProcessIdentity identity;
        std::function<void()> ended;
    };
    std::set<std::shared_ptr<Entry>> m_watches;
};
