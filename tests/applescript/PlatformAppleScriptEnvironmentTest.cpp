/*
 * Runs script sources and direct shell commands through PlatformAppleScriptEnvironment and checks
 * what reaches each service. Shell checks cover output trimming, empty standard input, and how a
 * failing command's standard error and exit status become the error's message and number. Service
 * checks cover power actions, notifications and log lines, in script order.
 */
#include "applescript/PlatformAppleScriptEnvironment.h"

#include "TestPlatform.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

// The shell is a real /bin/sh child process; the other services are the test platform's fakes.
class PlatformAppleScriptEnvironmentTest : public testing::Test
{
protected:
    // Declared before environment, so it is constructed first and destroyed last.
    TestPlatform platform;
    PlatformAppleScriptEnvironment environment;
    QTemporaryDir folder;
};

TEST_F(PlatformAppleScriptEnvironmentTest, ShellRunsTheCommandAndReturnsItsOutput)
{
    const QString file = folder.filePath(QStringLiteral("it's here.txt"));
    // The path travels through an environment variable, so the apostrophe in the file name never
    // needs quoting inside the script. The escaped quotes become plain double quotes in the shell
    // command.
    AppleScript script(QStringLiteral("do shell script \"printf 'written' > \\\"$QUILLET_TEST_FILE\\\"\""));
    // The child inherits the variable at execute time. It is removed afterwards so no later test
    // sees it.
    qputenv("QUILLET_TEST_FILE", file.toUtf8());
    EXPECT_TRUE(script.execute(environment));
    qunsetenv("QUILLET_TEST_FILE");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("written"));

    // Only the final newline goes; stdin is empty rather than inherited.
    const auto output
        = environment.runShell(QStringLiteral("cat; printf 'a\\n\\nb\\n\\n'; echo ignored >&2"));
    ASSERT_TRUE(output);
    // The command printed a\n\nb\n\n, and only the last newline is dropped. The line written to
    // standard error does not appear on success.
    EXPECT_EQ(*output, QStringLiteral("a\n\nb\n"));
}

TEST_F(PlatformAppleScriptEnvironmentTest, NonZeroExitFailsWithStandardErrorAndStatus)
{
    // On a non-zero exit, standard output (partial) is discarded. The message is standard error
    // without its trailing newline, and the number is the exit status, 3.
    const auto failed
        = environment.runShell(QStringLiteral("echo partial; echo 'it went wrong' >&2; exit 3"));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, QStringLiteral("it went wrong"));
    EXPECT_EQ(failed.error().number, 3);

    // false writes nothing to standard error, yet the message is not empty, so some text fills in.
    // The number 1 is false's exit status.
    const auto silent = environment.runShell(QStringLiteral("false"));
    ASSERT_FALSE(silent);
    EXPECT_EQ(silent.error().number, 1);
    EXPECT_FALSE(silent.error().message.isEmpty());
}

TEST_F(PlatformAppleScriptEnvironmentTest, ReachesThePlatformServices)
{
    AppleScript script(
        QStringLiteral("tell application \"System Events\"\n"
                       "\tsleep\n"
                       "\tdisplay notification \"Backup done\"\n"
                       "\tdisplay notification \"Disk full\" with title \"Backup\" subtitle \"Home\"\n"
                       "\tlog \"ran\"\n"
                       "\tlog out\n"
                       "end tell"));
    EXPECT_TRUE(script.execute(environment));

    // Sleep and log out land in the fake power actions in script order. The notifications and the
    // log line go to their own fakes.
    EXPECT_THAT(platform.powerActions->performed, ElementsAre(PowerAction::Sleep, PowerAction::LogOut));
    ASSERT_EQ(platform.notifications->delivered.size(), 2u);
    const UserNotificationContent& untitled = platform.notifications->delivered[0].second;
    // A notification without a title gets a default title and no action button.
    EXPECT_EQ(untitled.title, QStringLiteral("Quillet"));
    EXPECT_EQ(untitled.informativeText, QStringLiteral("Backup done"));
    EXPECT_TRUE(untitled.actionButtonTitle.isEmpty());
    const UserNotificationContent& titled = platform.notifications->delivered[1].second;
    EXPECT_EQ(titled.title, QStringLiteral("Backup"));
    EXPECT_EQ(titled.informativeText, QStringLiteral("Disk full"));
    EXPECT_EQ(titled.subtitle, QStringLiteral("Home"));
    EXPECT_FALSE(titled.critical) << "a script's notification is no warning of Quillet's";
    EXPECT_THAT(platform.log->out, ElementsAre(QStringLiteral("ran")));
}

} // namespace
