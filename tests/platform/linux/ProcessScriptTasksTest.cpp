/*
 * Exercises ProcessScriptTasks::execute, which picks a way to run a file from its kind. Bash
 * scripts run in a process group of their own, .scpt files go through the helper named by
 * QUILLET_OSASCRIPT, .workflow folders run their run executable, and .sh files run under /bin/sh.
 * Each test writes scripts into a temporary directory, and those scripts report back through a
 * single output file that the fixture waits for. Further tests check the error codes for files
 * that cannot run, that scripts do not inherit the logind inhibitor descriptor and outlive the
 * object that ran them, the end callback, and asynchronous syntax checking.
 */
#include "platform/linux/ProcessScriptTasks.h"

#include "FakeServices.h"
#include "TestPlatform.h"
#include "platform/linux/DBusPowerAssertions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Each test gets a fresh temporary directory, platform and task runner.
class ProcessScriptTasksTest : public testing::Test
{
protected:
    QString path(const QString& name) const { return directory.filePath(name); }

    // A script that ends by moving its output into place, so that a waiting test never reads half of it.
    QString writeScript(const QString& name, const QString& body, bool executable = false) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Every script carries a bash shebang, yet the .sh test still sees /bin/sh run it, so the
        // interpreter follows the file's kind and not its first line.
        file.write("#!/bin/bash\n" + body.toUtf8() + '\n');
        file.close();
        // Only the helper and workflow runners need the execute bit; .bash and .sh scripts are
        // written without it and still run.
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        return file.fileName();
    }

    QString writeOutput(const QString& command) const
    {
        // writeOutput("echo done") gives { echo done; } > '<dir>/output.tmp' && mv
        // '<dir>/output.tmp' '<dir>/output'. The braces send all of the command's output into the
        // one file.
        return QStringLiteral("{ %1; } > '%2.tmp' && mv '%2.tmp' '%2'")
            .arg(command, path(QStringLiteral("output")));
    }

    // The script's output, once it has written it.
    std::optional<QString> waitForOutput() const
    {
        QFile output(path(QStringLiteral("output")));
        // Gives nullopt when no output appears within ten seconds or it cannot be opened; trimming
        // drops the final newline.
        if (!QTest::qWaitFor([&] { return output.exists(); }, 10000) || !output.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromUtf8(output.readAll()).trimmed();
    }

    TestPlatform platform;
    QTemporaryDir directory;
    ProcessScriptTasks tasks;
};

TEST_F(ProcessScriptTasksTest, RunsABashScriptInItsOwnProcessGroupAndLogsItsExitStatus)
{
    // Fields 1 and 5 of /proc/self/stat are the process id and its group id. Reading them with
    // plain splitting works here only because the command name holds no space.
    const QString script = writeScript(QStringLiteral("Report.bash"),
        writeOutput(QStringLiteral("read -r pid _ _ _ group _ < /proc/$$/stat; echo $pid $group"))
            + "\nexit 3");

    // The task is started in the background, so its result is read from the output file.
    ASSERT_TRUE(tasks.execute(script));

    const auto output = waitForOutput();
    ASSERT_TRUE(output);
    const QStringList ids = output->split(QLatin1Char(' '));
    ASSERT_EQ(ids.size(), 2) << output->toStdString();
    EXPECT_EQ(ids[0], ids[1]) << "the script leads a process group of its own";
    EXPECT_NE(ids[1].toInt(), int(::getpgrp()));
    // One system log line names the script and its exit status 3.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !platform.log->system.isEmpty(); }, 10000));
    EXPECT_THAT(describe(platform.log->system),
        ElementsAre(testing::AllOf(HasSubstr(script.toStdString()), HasSubstr("exit status 3"))));
}

TEST_F(ProcessScriptTasksTest, RunsAnAppleScriptThroughTheHelper)
{
    const QString helper
        = writeScript(QStringLiteral("osascript"), writeOutput(QStringLiteral("echo \"$@\"")), true);
    // The helper's path is looked up during execute, since it is unset before the helper can have
    // run and its output is still expected.
    qputenv("QUILLET_OSASCRIPT", helper.toLocal8Bit());
    const QString script = path(QStringLiteral("Say.scpt"));
    // The .scpt file is left empty: the helper only echoes its arguments, and those are just the
    // script's path.
    QFile(script).open(QIODevice::WriteOnly);

    const auto result = tasks.execute(script);
    qunsetenv("QUILLET_OSASCRIPT");

    ASSERT_TRUE(result) << result.error().localizedDescription().toStdString();
    EXPECT_EQ(waitForOutput(), script);
}

TEST_F(ProcessScriptTasksTest, RunsAWorkflowThroughItsRunExecutable)
{
    QDir(directory.path()).mkdir(QStringLiteral("Backup.workflow"));
    writeScript(
        QStringLiteral("Backup.workflow/run"), writeOutput(QStringLiteral("echo workflow ran")), true);

    const auto result = tasks.execute(path(QStringLiteral("Backup.workflow")));

    ASSERT_TRUE(result) << result.error().localizedDescription().toStdString();
    EXPECT_EQ(waitForOutput(), QStringLiteral("workflow ran"));
}

TEST_F(ProcessScriptTasksTest, RunsAShellScriptWithBinSh)
{
    const QString script
        = writeScript(QStringLiteral("Tidy.sh"), writeOutput(QStringLiteral("readlink -f /proc/$$/exe")));

    const auto result = tasks.execute(script);

    ASSERT_TRUE(result) << result.error().localizedDescription().toStdString();
    EXPECT_EQ(waitForOutput(), QFileInfo(QStringLiteral("/bin/sh")).canonicalFilePath());
}

TEST_F(ProcessScriptTasksTest, RefusesWhatCannotRun)
{
    // notes.txt has a kind that is not known.
    QFile(path(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    QFile(path(QStringLiteral("Folder.bash"))).open(QIODevice::WriteOnly);
    QDir(directory.path()).mkdir(QStringLiteral("Empty.workflow"));
    QDir(directory.path()).mkdir(QStringLiteral("Plain.workflow"));
    // Plain.workflow's run file lacks the execute bit, which counts as having no runner.
    writeScript(QStringLiteral("Plain.workflow/run"), QStringLiteral("true"), false);
    // The interpreter of its first line is missing: the start itself fails, so it is told at once.
    QDir(directory.path()).mkdir(QStringLiteral("Broken.workflow"));
    QFile broken(path(QStringLiteral("Broken.workflow/run")));
    broken.open(QIODevice::WriteOnly);
    broken.write("#!/nonexistent/interpreter\n");
    broken.close();
    broken.setPermissions(broken.permissions() | QFile::ExeOwner);
    QFile(path(QStringLiteral("Say.scpt"))).open(QIODevice::WriteOnly);
    // The helper path points at a file that is never created, so Say.scpt has no runner.
    qputenv("QUILLET_OSASCRIPT", path(QStringLiteral("missing-helper")).toLocal8Bit());

    struct Case
    {
        const char* file;
        ProcessScriptTasks::ErrorCode code;
    };
    // Gone.bash is never created, which makes the file unreadable rather than of unknown kind.
    for (const Case& c : { Case { "notes.txt", ProcessScriptTasks::UnknownKind },
             Case { "Gone.bash", ProcessScriptTasks::UnreadableFile },
             Case { "Empty.workflow", ProcessScriptTasks::MissingRunner },
             Case { "Plain.workflow", ProcessScriptTasks::MissingRunner },
             Case { "Say.scpt", ProcessScriptTasks::MissingRunner },
             Case { "Broken.workflow", ProcessScriptTasks::SpawnFailed } }) {
        SCOPED_TRACE(c.file);
        const auto result = tasks.execute(path(QString::fromLatin1(c.file)));
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().domain, ProcessScriptTasks::errorDomain());
        EXPECT_EQ(result.error().code, int(c.code));
        // Every message names the file it is about.
        EXPECT_THAT(result.error().localizedDescription().toStdString(), HasSubstr(c.file));
    }
    qunsetenv("QUILLET_OSASCRIPT");
}

// A script that inherited the logind lock would keep the machine awake after Quillet let go.
TEST_F(ProcessScriptTasksTest, ScriptsDoNotInheritTheInhibitorLock)
{
    FakeServices fake({ QStringLiteral("--logind") });
    ASSERT_TRUE(fake.ready());
    DBusPowerAssertions assertions(fake.connection(), fake.connection());
    // Holding a sleep assertion makes the fake hand out one inhibitor pipe, whose end this process
    // keeps open.
    ASSERT_TRUE(assertions.create(PowerAssertionType::PreventUserIdleSystemSleep, QStringLiteral("test")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fake.inhibitorPipes().size() == 1; }, 10000));
    const QStringList pipes = fake.inhibitorPipes();
    // Lists the last part of each open descriptor's link target, such as the name of a pipe, for
    // comparison with the fake's pipe names.
    const auto ours = [] {
        QStringList targets;
        for (const QString& fd :
            QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System))
            targets
                << QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + fd).section(QLatin1Char('/'), -1);
        return targets;
    };
    // The pipe name must first be seen among this process's own descriptors, or its absence from
    // the script's list would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ours().contains(pipes[0]); }, 10000))
        << "the test holds the lock";

    const QString script = writeScript(QStringLiteral("Fds.bash"),
        writeOutput(QStringLiteral("for fd in /proc/$$/fd/*; do readlink $fd || true; done")));
    ASSERT_TRUE(tasks.execute(script));

    const auto output = waitForOutput();
    ASSERT_TRUE(output);
    EXPECT_THAT(describe(output->split(QLatin1Char('\n'))), Not(Contains(pipes[0].toStdString())));
}

// Quillet quitting must not end a script that is still running.
TEST_F(ProcessScriptTasksTest, ScriptsOutliveTheirRunner)
{
    // The script blocks reading this FIFO, which keeps it running until the test writes to it.
    const QString fifo = path(QStringLiteral("go"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString script = writeScript(QStringLiteral("Wait.bash"),
        QStringLiteral("cat '%1' > /dev/null\n").arg(fifo) + writeOutput("echo done"));
    {
        // The runner is destroyed while the script is still blocked on the FIFO.
        ProcessScriptTasks runner;
        ASSERT_TRUE(runner.execute(script));
    }

    // Opening the pipe for writing succeeds only once the script is reading it.
    int go = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (go = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK)) >= 0; },
        10000));
    ::close(go);
    EXPECT_EQ(waitForOutput(), QStringLiteral("done"));
}

TEST_F(ProcessScriptTasksTest, TellsWhenARunEnds)
{
    const QString script = writeScript(QStringLiteral("Quick.sh"), QStringLiteral("exit 0"));
    bool ended = false;
    // The second argument is called once the run has ended.
    ASSERT_TRUE(tasks.execute(script, [&ended] { ended = true; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 10000));
}

// The shell checks the text in the background: the answer never comes from inside the call.
TEST_F(ProcessScriptTasksTest, ChecksAShellScriptsSyntaxInTheBackground)
{
    const struct
    {
        ScriptKind kind;
        QByteArray text;
        bool fine;
        const char* complaint;
    } cases[] = {
        { ScriptKind::Bash, "if true; then\n  echo hi\nfi\n", true, "" },
        { ScriptKind::Bash, "if true; then\n  echo hi\n", false, "syntax error" },
        { ScriptKind::Shell, "echo $((1 +\n", false, "" },
        { ScriptKind::Shell, "for f in *; do echo \"$f\"; done", true, "" },
        { ScriptKind::AppleScript, "log \"x\"", false, "no shell" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        std::optional<ScriptTasks::CheckResult> result;
        tasks.checkSyntax(
            c.kind, c.text, [&result](const ScriptTasks::CheckResult& checked) { result = checked; });
        // No result may be set before checkSyntax returns; it arrives later from the event loop.
        EXPECT_FALSE(result);
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        // A CheckResult is true when the text is fine and otherwise carries a non-empty error
        // message.
        EXPECT_EQ(bool(*result), c.fine);
        if (!*result) {
            EXPECT_FALSE(result->error().isEmpty());
            EXPECT_THAT(result->error().toStdString(), HasSubstr(c.complaint));
        }
    }
}

} // namespace
