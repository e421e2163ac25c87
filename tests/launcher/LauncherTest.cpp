/*
 * Tests the launcher two ways: pure path helpers that map the launcher's bundle to the main app's
 * executable, and the built launcher run as a child process on a private session bus. The process
 * fixture builds a temporary bundle tree whose main executable is a shell script that appends to a
 * marker file. It copies the built launcher into the login-items folder and starts it with
 * DBUS_SESSION_BUS_ADDRESS aimed at the fake bus. Tests then post "killme" signals and use a Peer
 * Ping to wait until earlier messages are handled. Last they check the process state, the exit
 * code and the names held on the bus.
 */
#include "FakeServices.h"
#include "launcher/LauncherDelegate.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The executable is found by going up three folders from the launcher bundle (LoginItems, Library,
// Contents) and appending the app's MacOS path; a trailing slash does not count as a level.
TEST(LauncherPathTest, QuilletIsThreeFoldersAboveTheLauncherBundleInMacOS)
{
    const struct
    {
        const char* launcherBundle;
        const char* quillet;
    } cases[] = {
        { "/opt/Quillet.app/Contents/Library/LoginItems/QuilletLauncher.app",
            "/opt/Quillet.app/Contents/MacOS/Quillet" },
        { "/opt/Quillet.app/Contents/Library/LoginItems/QuilletLauncher.app/",
            "/opt/Quillet.app/Contents/MacOS/Quillet" },
        { "/home/ann/My Apps/Quillet.app/Contents/Library/LoginItems/QuilletLauncher.app",
            "/home/ann/My Apps/Quillet.app/Contents/MacOS/Quillet" },
        // Moved out of Quillet's bundle: a path that names nothing, and the launcher waits.
        { "/opt/Tools/QuilletLauncher.app", "/MacOS/Quillet" },
    };
    // The moved case walks up from "/opt/Tools/QuilletLauncher.app" to "/opt/Tools", "/opt" and
    // "/", which leaves just "/MacOS/Quillet".
    for (const auto& c : cases)
        EXPECT_EQ(LauncherDelegate::quilletExecutable(QString::fromUtf8(c.launcherBundle)),
            QString::fromUtf8(c.quillet))
            << c.launcherBundle;
    // bundleOfExecutable drops "Contents/MacOS/<binary>" and returns the .app folder that holds
    // it.
    EXPECT_EQ(LauncherDelegate::bundleOfExecutable(
                  QStringLiteral("/opt/Quillet.app/Contents/Library/LoginItems/QuilletLauncher.app/Contents/"
                                 "MacOS/QuilletLauncher")),
        QStringLiteral("/opt/Quillet.app/Contents/Library/LoginItems/QuilletLauncher.app"));
}

// The launcher as a process on a bus of the test's own, inside a bundle whose "Quillet" only notes
// that it was started.
class LauncherProcessTest : public testing::Test
{
protected:
    LauncherProcessTest()
        : bus({})
    {
        // The tree mirrors an installed bundle, so the copied launcher's own path helpers lead to
        // the script below.
        const QString macOs = root.filePath(QStringLiteral("Quillet.app/Contents/MacOS"));
        const QString launcherDir = root.filePath(
            QStringLiteral("Quillet.app/Contents/Library/LoginItems/QuilletLauncher.app/Contents/MacOS"));
        QDir().mkpath(macOs);
        QDir().mkpath(launcherDir);
        launcher = launcherDir + QStringLiteral("/QuilletLauncher");
        // QUILLET_LAUNCHER is the built launcher's path; the copy runs from inside the fake
        // bundle.
        QFile::copy(QStringLiteral(QUILLET_LAUNCHER), launcher);
        startedMark = root.filePath(QStringLiteral("started"));
        QFile quillet(macOs + QStringLiteral("/Quillet"));
        if (quillet.open(QIODevice::WriteOnly))
            quillet.write(QStringLiteral("#!/bin/sh\necho started >> '%1'\n").arg(startedMark).toUtf8());
        quillet.close();
        // Without ExeOwner the launcher could not exec the script.
        quillet.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    ~LauncherProcessTest() override
    {
        // A launcher still waiting for "killme" is killed and reaped here so it cannot outlive the
        // test.
        process.kill();
        process.waitForFinished(5000);
    }

    void start()
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        // Only the bus address is replaced; the rest of the environment is inherited.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        process.setProcessEnvironment(environment);
        // Merged channels let readAll return both stdout and stderr for failure messages.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(launcher, {});
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    bool launcherOnBus() const
    {
        return bus.connection()
            .interface()
            ->isServiceRegistered(LauncherDelegate::launcherIdentifier)
            .value();
    }

    void post(const QString& name, const QString& object) const
    {
        QDBusMessage signal
            = QDBusMessage::createSignal(QStringLiteral("/com/Vendane/DistributedNotifications"),
                QStringLiteral("com.Vendane.DistributedNotifications"), QStringLiteral("Posted"));
        // The arguments are the notification's name and its object, which the launcher compares
        // with the app's identifier.
        signal << name << object;
        bus.connection().send(signal);
    }

    // Answered only once the launcher has handled every message sent before.
    bool ping() const
    {
        const QDBusMessage reply
            = bus.connection().call(QDBusMessage::createMethodCall(LauncherDelegate::launcherIdentifier,
                QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
        // Any error reply, such as no owner for the name, counts as not handled.
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    // True at once if the process has already ended, otherwise waits up to 20 s for it to end.
    bool finished() { return process.state() == QProcess::NotRunning || process.waitForFinished(20000); }

    FakeServices bus;
    QTemporaryDir root;
    QString launcher;
    QString startedMark;
    QProcess process;
};

TEST_F(LauncherProcessTest, StartsQuilletFromItsBundleAndEndsOnItsKillme)
{
    ASSERT_TRUE(bus.ready());
    start();
    // Both the marker and the launcher's bus name are awaited, so signals posted next reach a
    // launcher that is listening.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(startedMark) && launcherOnBus(); }, 20000))
        << process.readAll().constData();
    // A "killme" for another object is ignored; the ping makes sure it was handled before the
    // state is checked.
    post(QStringLiteral("killme"), QStringLiteral("com.Vendane.Other"));
    ASSERT_TRUE(ping());
    EXPECT_EQ(process.state(), QProcess::Running);

    // A "killme" naming the app ends the launcher with exit code 0.
    post(QStringLiteral("killme"), LauncherDelegate::quilletIdentifier);
    ASSERT_TRUE(finished());
    EXPECT_EQ(process.exitCode(), 0);
    // The bus lets the name go once it sees the ended process's connection close, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !launcherOnBus(); }, 10000));
}

TEST_F(LauncherProcessTest, EndsAtOnceWithoutStartingAnythingWhenQuilletRuns)
{
    ASSERT_TRUE(bus.ready());
    // The test holds the app's bus name itself, so the launcher sees the app already running and
    // leaves the script untouched.
    ASSERT_TRUE(bus.connection().registerService(LauncherDelegate::quilletIdentifier));
    start();
    ASSERT_TRUE(finished());
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(startedMark));
}

TEST_F(LauncherProcessTest, WaitsWhenQuilletCannotBeStarted)
{
    ASSERT_TRUE(bus.ready());
    // With the script removed there is nothing to start, and the launcher reports this and keeps
    // waiting.
    QFile::remove(root.filePath(QStringLiteral("Quillet.app/Contents/MacOS/Quillet")));
    start();
    // Said once it listens for "killme": the bus answers a ping for it before that.
    QByteArray output;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // readAll consumes what it returns, so output gathers across polls.
            output += process.readAll();
            return output.contains("could not be started");
        },
        20000))
        << output.constData();
    ASSERT_TRUE(launcherOnBus());
    EXPECT_EQ(process.state(), QProcess::Running);
    post(QStringLiteral("killme"), LauncherDelegate::quilletIdentifier);
    ASSERT_TRUE(finished());
}

// The launcher beside the Quillet that this build made: Quillet's own "killme" ends it.
TEST_F(LauncherProcessTest, TheBuiltQuilletEndsTheBuiltLauncher)
{
    ASSERT_TRUE(bus.ready());
    QTemporaryDir home;
    // The built launcher runs from its build location and starts the built app beside it, which
    // posts its own "killme".
    process.setProcessEnvironment(bus.quilletEnvironment(home.path()));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(QUILLET_LAUNCHER), {});
    ASSERT_TRUE(process.waitForStarted(10000));

    EXPECT_TRUE(finished()) << process.readAll().constData();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAll().constData();
    QDBusConnectionInterface* names = bus.connection().interface();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return names->isServiceRegistered(LauncherDelegate::quilletIdentifier).value(); }, 20000));
    // The app keeps running after the launcher ends, so it is found by its bus name and ended with
    // SIGTERM.
    const uint quillet = names->servicePid(LauncherDelegate::quilletIdentifier).value();
    ASSERT_GT(quillet, 0u);
    ::kill(pid_t(quillet), SIGTERM);
}

} // namespace
