/*
 * Fakes the process table and its watches: start and end edit running and otherUsers, and end at
 * once calls the ended handler of each live watch on the ended identity. A watch made for an
 * identity that is not running is told on the run loop's next turn. Handlers are taken out of
 * their shared Entry before being called, so each runs at most once, and destroying a Watch
 * removes its Entry from m_watches.
 */
#include "FakeProcessWatcher.h"

#include "platform/Platform.h"
#include "platform/RunLoop.h"

class FakeProcessWatcher::Watch final : public ProcessWatch
{
public:
    Watch(std::set<std::shared_ptr<Entry>>& watches, std::shared_ptr<Entry> entry)
        : m_watches(watches)
        , m_entry(std::move(entry))
    { }
    ~Watch() override { m_watches.erase(m_entry); }

    std::unique_ptr<RunLoopTimer> endedAlready;

private:
    std::set<std::shared_ptr<Entry>>& m_watches;
    std::shared_ptr<Entry> m_entry;
};

std::vector<ProcessInfo> FakeProcessWatcher::userProcesses()
{
    std::vector<ProcessInfo> processes;
    for (const auto& [pid, process] : running) {
        if (!otherUsers.contains(pid))
            processes.push_back(process);
    }
    return processes;
}

std::optional<ProcessInfo> FakeProcessWatcher::process(qint64 pid)
{
    const auto found = running.find(pid);
    if (found == running.end())
        return std::nullopt;
    return found->second;
}

std::unique_ptr<ProcessWatch> FakeProcessWatcher::watch(
    const ProcessIdentity& identity, std::function<void()> ended)
{
    auto entry = std::make_shared<Entry>(Entry { identity, std::move(ended) });
    m_watches.insert(entry);
    auto watch = std::make_unique<Watch>(m_watches, entry);
    if (!isRunning(identity)) {
        // The lambda holds the shared Entry rather than the Watch, and the timer is stored in the
        // watch.
        watch->endedAlready = Platform::runLoop().once(0, [entry] {
            if (auto ended = std::exchange(entry->ended, nullptr))
                ended();
        });
    }
    return watch;
}

ProcessIdentity FakeProcessWatcher::start(
    qint64 pid, const QString& name, quint64 startTime, const QString& commandLine, bool otherUser)
{
    ProcessInfo process;
    process.identity = { pid, startTime, QStringLiteral("boot-1") };
    process.name = name;
    process.commandLine = commandLine.isEmpty() ? name : commandLine;
    running[pid] = process;
    if (otherUser)
        otherUsers.insert(pid);
    else
        otherUsers.erase(pid);
    return process.identity;
}

void FakeProcessWatcher::end(qint64 pid)
{
    const auto found = running.find(pid);
    if (found == running.end())
        return;
    const ProcessIdentity ended = found->second.identity;
    running.erase(found);
    otherUsers.erase(pid);
    // A handler may drop its watch, or others.
    for (const std::shared_ptr<Entry>& entry : std::set(m_watches)) {
        if (entry->identity == ended && m_watches.contains(entry)) {
            if (auto handler = std::exchange(entry->ended, nullptr))
                handler();
        }
    }
}
