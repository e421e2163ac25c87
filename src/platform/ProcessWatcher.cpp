/*
 * Base destructors, and isRunning, which counts a process as running only when its PID's current
 * process has the very same identity.
 */
#include "platform/ProcessWatcher.h"

ProcessWatch::~ProcessWatch() = default;
ProcessWatcher::~ProcessWatcher() = default;

bool ProcessWatcher::isRunning(const ProcessIdentity& identity)
{
    const std::optional<ProcessInfo> now = process(identity.pid);
    return now && now->identity == identity;
}
