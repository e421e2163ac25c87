#pragma once

#include <QStringList>
#include <QTextStream>

class ProcessWatcher;
class TimerAutomationClient;

// The `quillet` verbs: timers started, listed, stopped and postponed in the running Quillet. Exit
// status 0 when done, 1 when refused (the reason on standard error), 2 for a usage error.
class CommandLine
{
public:
    enum Status { Done = 0, Refused = 1, Usage = 2 };

    // Whether the arguments ask for a verb, or for the program's windows as before: a verb, --help or
    // --version comes first; options of the windows and `quillet:` URLs are left to the program.
    static bool isCommand(const QStringList& arguments);

    // `processes`: where a program to wait for is found by its name.
    CommandLine(TimerAutomationClient& client, QTextStream& out, QTextStream& err, ProcessWatcher& processes);

    // `arguments` with the program's name first.
    int run(const QStringList& arguments);

    static QString usage();

private:
    int startTimer(const QStringList& words);
    // `words`: what follows "when".
    int startProgramEndTimer(const QString& action, const QStringList& words);
    int list(const QStringList& words);
    int stop(const QStringList& words);
    int postpone(const QStringList& words);
    int preset(const QStringList& words);
    int refused(const QString& reason);
    int usageError(const QString& reason);
    // The one running timer whose id begins with `prefix`.
    std::optional<QString> timerId(const QString& prefix, int& status);

    TimerAutomationClient& m_client;
    QTextStream& m_out;
    QTextStream& m_err;
    ProcessWatcher& m_processes;
};
