#include "platform/linux/PidfdProcessWatcher.h"

#include "TestPlatform.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using testing::Contains;
using testing::Field;

namespace {

// A child process that the test ends and collects itself, so that the moment between its end and its
// collection can be looked at.
class Child
{
public:
    explicit Child(bool runs = true)
    {
        m_pid = ::fork();
        if (m_pid == 0) {
            if (runs)
                ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
            ::_exit(0);
        }
    }
    ~Child()
    {
        end();
        collect();
    }

    qint64 pid() const { return m_pid; }
    void end() { ::kill(m_pid, SIGKILL); }
    void collect()
    {
        if (!m_collected)
            ::waitpid(m_pid, nullptr, 0);
        m_collected = true;
    }

private:
    pid_t m_pid = -1;
    bool m_collected = false;
};

class PidfdProcessWatcherTest : public testing::Test
{
protected:
    // The child once it runs `sleep` (the fork's copy of the test before that).
    ProcessInfo running(const Child& child)
    {
        std::optional<ProcessInfo> info;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                info = watcher.process(child.pid());
                return info && info->name == QLatin1String("sleep");
            },
            10000));
        return info.value_or(ProcessInfo {});
    }

    TestPlatform platform;
    PidfdProcessWatcher watcher;
};

TEST(PidfdProcessWatcherStat, ReadsTheNameUpToTheLastParenthesisAndTheStartTime)
{
    const QByteArray tail = " 1 1 1 0 -1 4194304 100 0 0 0 0 0 0 0 20 0 1 0 123456 1000 100";
    const auto normal = PidfdProcessWatcher::parseStat("4242 (rsync) S" + tail);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->name, QStringLiteral("rsync"));
    EXPECT_EQ(normal->state, 'S');
    EXPECT_EQ(normal->startTime, 123456u);
    // A name may hold what the line's fields are made of.
    const auto odd = PidfdProcessWatcher::parseStat("4242 (a) Z (b c) R" + tail);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->name, QStringLiteral("a) Z (b c"));
    EXPECT_EQ(odd->state, 'R');
    EXPECT_EQ(odd->startTime, 123456u);
    for (const QByteArray& damaged : { QByteArray(), QByteArray("4242 rsync S 1 1"),
             QByteArray("4242 (rsync) S 1 1 1"), QByteArray("4242 (rsync) S" + tail).replace("123456", "x") })
        EXPECT_FALSE(PidfdProcessWatcher::parseStat(damaged)) << damaged.constData();
}

TEST(PidfdProcessWatcherStat, NameCutByTheKernelIsTakenWholeFromTheCommand)
{
    const QByteArray arguments("/opt/tools/render-the-long-movie\0--fast\0", 40);
    EXPECT_EQ(PidfdProcessWatcher::programName(QStringLiteral("render-the-long"), arguments),
        QStringLiteral("render-the-long-movie"));
    EXPECT_EQ(PidfdProcessWatcher::programName(QStringLiteral("rsync"), arguments), QStringLiteral("rsync"));
    EXPECT_EQ(PidfdProcessWatcher::programName(QStringLiteral("something-else1"), arguments),
        QStringLiteral("something-else1"));
}

// A real process: found with its name, command line and start, among the user's; its watch tells of its
// end as it ends, before its parent has collected it, and once only.
TEST_F(PidfdProcessWatcherTest, WatchTellsOfARealProcessEnding)
{
    Child child;
    const ProcessInfo info = running(child);
    EXPECT_EQ(info.commandLine, QStringLiteral("sleep 60"));
    EXPECT_GT(info.identity.startTime, 0u);
    EXPECT_FALSE(info.identity.bootId.isEmpty());
    EXPECT_THAT(watcher.userProcesses(), Contains(Field(&ProcessInfo::identity, info.identity)));
    EXPECT_TRUE(watcher.isRunning(info.identity));

    int ended = 0;
    const std::unique_ptr<ProcessWatch> watch = watcher.watch(info.identity, [&] { ++ended; });
    // A pidfd that is readable already would be dispatched by this one pass of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 0);
    child.end();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended > 0; }, 10000));
    // The kernel wakes the pidfd's readers a moment before it marks the process a zombie in /proc.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !watcher.isRunning(info.identity) && !watcher.process(child.pid()); }, 10000))
        << "an ended process that is not collected yet has ended";
    child.collect();
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 1);
}

// The process the watch was asked for is not the one with its PID now: it has ended already.
TEST_F(PidfdProcessWatcherTest, WatchOfAProcessGoneOrReplacedEndsAtOnce)
{
    Child child;
    const ProcessInfo info = running(child);
    ProcessIdentity reused = info.identity;
    reused.startTime += 1;
    Child zombie(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.process(zombie.pid()); }, 10000));

    for (const ProcessIdentity& gone :
        { reused, ProcessIdentity { zombie.pid(), 1, info.identity.bootId } }) {
        EXPECT_FALSE(watcher.isRunning(gone));
        bool ended = false;
        const std::unique_ptr<ProcessWatch> watch = watcher.watch(gone, [&] { ended = true; });
        EXPECT_FALSE(ended) << "told from the event loop, not inside the call";
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 10000)) << gone.pid;
    }
    EXPECT_TRUE(watcher.isRunning(info.identity));
}

} // namespace
