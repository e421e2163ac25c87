// quillet-osascript end to end: the built helper runs as a child process, with the test
// program's dry-run setting and temporary XDG folders.
#include "FakeServices.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct HelperRun
{
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
};

// Starts the helper at the build-time path QUILLET_OSASCRIPT_PATH and waits up to 60 seconds. A
// timeout or crash is recorded as a test failure, but the function still returns whatever exit
// code and output were captured. Both streams are decoded as UTF-8.
HelperRun runHelper(const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    QProcess helper;
    // Only a non-empty environment replaces the child's. The default empty one leaves the child
    // with the test process's own environment.
    if (!environment.isEmpty())
        helper.setProcessEnvironment(environment);
    helper.start(QStringLiteral(QUILLET_OSASCRIPT_PATH), arguments);
    EXPECT_TRUE(helper.waitForFinished(60000));
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    return { helper.exitCode(), QString::fromUtf8(helper.readAllStandardOutput()),
        QString::fromUtf8(helper.readAllStandardError()) };
}

class Osascript : public testing::Test
{
protected:
    // Every call writes the same script.scpt in the fixture folder, truncating it first. The loop
    // in the exit-status test therefore reuses one file. The path is returned even if opening
    // failed, after the expectation has recorded it.
    QString writeScript(const QString& source)
    {
        const QString path = folder.filePath(QStringLiteral("script.scpt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(source.toUtf8());
        return path;
    }

    // Removed with the fixture. It holds each test's script and any file a script writes.
    QTemporaryDir folder;
};

TEST_F(Osascript, RunsTheScript)
{
    const QString target = folder.filePath(QStringLiteral("out.txt"));
    const QString script = writeScript(QStringLiteral("-- writes a file\n"
                                                      "tell application \"Finder\"\n"
                                                      "\tdo shell script \"printf 'Grüße' > '%1'\"\n"
                                                      "\tlog \"wrote it\"\n"
                                                      "end tell\n")
                                           .arg(target));
    // The non-ASCII text checks that UTF-8 survives from the script source, through the shell,
    // into the file. A log line reaches standard output with a trailing newline.
    const HelperRun run = runHelper({ script });
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.standardOutput, QStringLiteral("wrote it\n"));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("Grüße"));
}

// Each failure kind has its own exit status: 1 for a syntax error (its message carries the line,
// here :2:), 2 for a runtime error, 66 for an unreadable file, and 64 for a wrong argument count.
TEST_F(Osascript, ExitStatusTellsWhatWentWrong)
{
    const struct
    {
        const char* name;
        std::optional<QString> source; // none: no file is written
        int exitCode;
        const char* message;
    } cases[] = {
        { "syntax error, with its line", QStringLiteral("log \"a\"\nlog 5\n"), 1,
            ":2: syntax error: Expected string but found “5”. (-2741)" },
        { "runtime error", QStringLiteral("log \"a\"\ndo shell script \"echo failed >&2; exit 4\""), 2,
            "execution error: failed (4)" },
        { "unreadable file", std::nullopt, 66, "cannot read the file" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // missing.scpt is never written, so the helper cannot read it.
        const QString path
            = c.source ? writeScript(*c.source) : folder.filePath(QStringLiteral("missing.scpt"));
        const HelperRun run = runHelper({ path });
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_THAT(run.standardError.toStdString(), HasSubstr(c.message));
    }
    // No script argument and two arguments are both usage errors with status 64.
    EXPECT_EQ(runHelper({}).exitCode, 64);
    EXPECT_EQ(runHelper({ QStringLiteral("a"), QStringLiteral("b") }).exitCode, 64);
}

// The helper ends right after the script: each notification must have reached the desktop's server
// by then, title, subtitle and text as the script gives them.
TEST_F(Osascript, DisplayNotificationReachesTheNotificationServer)
{
    FakeServices desktop({ QStringLiteral("--notifications") });
    // The fake server must be up before the helper starts, or its notifications would have nowhere
    // to arrive.
    ASSERT_TRUE(desktop.ready());
    const QString script = writeScript(
        QStringLiteral("display notification \"Time to stretch.\" with title \"Break\" subtitle \"Desk\"\n"
                       "display notification \"Plain\"\n"
                       "log \"done\""));
    const HelperRun run = runHelper({ script }, desktop.quilletEnvironment(folder.path()));
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.standardOutput, QStringLiteral("done\n"));
    // The titled notification keeps its title, subtitle and text. The untitled one gets a default
    // title. Both carry the default/Open action pair.
    EXPECT_THAT(describe(desktop.calls(QStringLiteral("Notify"))),
        ElementsAre(HasSubstr("s Break, s Desk\nTime to stretch., as [default, Open], "
                              "a{sv} {desktop-entry: s com.vendane.quillet, urgency: y 1}, i -1)"),
            HasSubstr("s Quillet, s Plain, as [default, Open]")));
}

} // namespace
