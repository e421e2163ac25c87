#pragma once

#include "platform/ScriptTasks.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <map>
#include <memory>
#include <sys/types.h>

class QSocketNotifier;

// Runs a script file as a process of its own, in its own process group, so that it outlives
// Quillet and a terminal's interrupt does not reach it: .bash through /bin/bash, .sh through /bin/sh, .scpt
// through the quillet-osascript helper (QUILLET_OSASCRIPT overrides where it is), a .workflow bundle through
// its executable "run". Nobody waits for it; when it ends, its exit status goes to the system log.
// A syntax check runs the shell with -n on the text, as a child process that is ended after five
// seconds.
class ProcessScriptTasks final : public QObject, public ScriptTasks
{
    Q_OBJECT

public:
    ProcessScriptTasks();
    ~ProcessScriptTasks() override;

    using ScriptTasks::execute;
    Expected<void, PlatformError> execute(const QString& filePath, std::function<void()> ended) override;
    void checkSyntax(
        ScriptKind kind, const QByteArray& text, std::function<void(const CheckResult&)> done) override;

    // The error codes of the PlatformErrors that execute() gives, in the domain errorDomain().
    enum ErrorCode {
        UnreadableFile = 1,
        UnknownKind = 2,
        MissingRunner = 3,
        SpawnFailed = 4,
    };
    static QString errorDomain();

private:
    struct Child
    {
        QString filePath;
        std::function<void()> ended;
        int pidfd = -1;
        std::unique_ptr<QSocketNotifier> notifier;
    };

    Expected<QStringList, PlatformError> commandFor(const QString& filePath) const;
    Expected<pid_t, PlatformError> spawn(const QStringList& command, const QString& filePath) const;
    void watch(pid_t pid, const QString& filePath, std::function<void()> ended);
    void reapFinished();
    bool reap(pid_t pid);

    std::map<pid_t, Child> m_children;
    QTimer m_pollTimer; // only where pidfd_open is unavailable
};
