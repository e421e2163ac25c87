/*
 * Runs the Quillet binary twice over: once as a long-running child, and again as one short-lived
 * process for each command-line call. All of them share one environment that points at a temporary
 * home and the fixture's fake bus. The fixture writes the settings before any start. startQuillet
 * launches the long-running instance and waits until the bus reports an owner of the service. run
 * launches one command and collects its exit status and its two output streams, which the tests
 * match against regular expressions. Tests that need a different instance change `environment`
 * before startQuillet, and the destructor ends whichever process owns the service.
 */
#include "FakeServices.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

// The same name serves to ask the bus for the owner's PID and as the destination of the direct
// Start call.
const QString service = QStringLiteral("com.Vendane.Quillet");
// A macro, so that one pattern can sit in the case table as a C string and also build uuidLine;
// anchored, so the output must be exactly one uppercase UUID and a newline.
#define UUID_LINE "^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\n$"
const QRegularExpression uuidLine(QStringLiteral(UUID_LINE));

struct Result
{
    // Stays -1 when the command did not finish within 20 seconds or did not exit normally, so it
    // never equals an expected status.
    int status = -1;
    QString out;
    QString err;
};

// The command line as a real process, against a real Quillet offscreen and in dry run, with folders
// of their own, on a bus of the test's own.
class QuilletCommandLine : public testing::Test
{
protected:
    // The fake bus records the calls made on it; the Notify calls are read back later through
    // bus.calls.
    QuilletCommandLine()
        : bus({ QStringLiteral("--notifications") })
    {
        // Written while the fixture is built, so the file exists before any Quillet reads it;
        // QSettings writes its changes at the latest when this object goes out of scope.
        QSettings settings(
            home.filePath(QStringLiteral("XDG_CONFIG_HOME/Vendane/Quillet.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("alreadyLaunched"), true);
        // Kept as a member so that a test can add variables before startQuillet or run.
        environment = bus.quilletEnvironment(home.path());
    }

    // The body runs while every member still exists, so the bus can still be asked for the owner's
    // PID.
    ~QuilletCommandLine() override
    {
        // A Quillet that the command line started is no child of ours: found by the bus.
        if (const std::optional<uint> pid = ownerPid())
            ::kill(pid_t(*pid), SIGTERM);
        // The direct child is killed outright, and waited for so that the QProcess is not
        // destroyed while its process still runs.
        if (quillet.state() != QProcess::NotRunning) {
            quillet.kill();
            quillet.waitForFinished(5000);
        }
    }

    // Gives nullopt when the bus is not ready or no process owns the service, so it also answers
    // whether a Quillet is registered at all.
    std::optional<uint> ownerPid() const
    {
        if (!bus.ready())
            return std::nullopt;
        const QDBusReply<uint> pid = bus.connection().interface()->servicePid(service);
        if (!pid.isValid())
            return std::nullopt;
        return pid.value();
    }

    // A script in the scripts folder, as the user would have saved it.
    bool writeScript(const QString& name, const QByteArray& text)
    {
        // The data folder under XDG_DATA_HOME/Quillet; mkpath also creates any missing parent
        // folders.
        const QString scripts = home.filePath(QStringLiteral("XDG_DATA_HOME/Quillet/Scripts"));
        QDir().mkpath(scripts);
        QFile script(scripts + QLatin1Char('/') + name);
        // True only if the file opened and every byte was written; the file closes when `script`
        // goes out of scope, before any command can refer to it.
        return script.open(QIODevice::WriteOnly) && script.write(text) == text.size();
    }

    // Success needs both the process start within 10 seconds and its registration on the bus
    // within 20; the merged channels let a failing assertion print everything it said.
    bool startQuillet()
    {
        quillet.setProcessEnvironment(environment);
        quillet.setProcessChannelMode(QProcess::MergedChannels);
        quillet.start(QStringLiteral(QUILLET_BINARY), {});
        return quillet.waitForStarted(10000)
            && QTest::qWaitFor([&] { return ownerPid().has_value(); }, 20000);
    }

    // Unlike the instance, the command keeps standard output and standard error apart, because the
    // cases check each one.
    Result run(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUILLET_BINARY), arguments);
        Result result;
        if (!process.waitForFinished(20000))
            return result;
        // A crash counts as -1, the same as a timeout.
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // Starts a timer without the command line: Start on the Timers interface with mode, action,
    // length and an empty list. On a failed call the reply has no arguments, and the result is an
    // empty string.
    QString startOverTheBus(const QString& length)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/com/Vendane/Quillet"),
            QStringLiteral("com.Vendane.Quillet.Timers"), QStringLiteral("Start"));
        call << QStringLiteral("Relative") << QStringLiteral("Sleep") << length << QStringList();
        return bus.connection().call(call).arguments().value(0).toString();
    }

    FakeServices bus;
    QTemporaryDir home;
    QProcessEnvironment environment;
    QProcess quillet;
};

TEST_F(QuilletCommandLine, CommandsAgainstTheRunningQuillet)
{
    ASSERT_TRUE(bus.ready());
    ASSERT_TRUE(startQuillet()) << quillet.readAll().constData();

    // The out and err fields are searched with match(), so a pattern without ^ or $ may match
    // anywhere; "^$" demands an empty stream. Status 2 marks a malformed command, 1 a well-formed
    // one whose value or id is refused, and 0 success.
    const struct
    {
        QStringList arguments;
        int status;
        const char* out; // a pattern
        const char* err; // a pattern
    } cases[] = {
        { { "--version" }, 0, "^Quillet 0\\.1\\.0\\n$", "^$" },
        { { "--help" }, 0, "quillet ACTION in LENGTH", "^$" },
        { { "--help" }, 0, "--new-timer MODE", "^$" },
        { { "--bogus" }, 2, "^$", "^quillet: unknown option --bogus\\n" },
        { { "-x" }, 2, "^$", "^quillet: unknown option -x\\n" },
        { { "--help" }, 0, "absolute, daily,\\n +programend\\)", "^$" },
        { { "--new-timer", "bogus" }, 2, "^$",
            "^quillet: --new-timer takes a mode \\(relative, repeat, absolute, daily or programend\\)" },
        { { "--background" }, 0, "^$", "" }, // one runs already: nothing to show
        { { "slep", "in", "10s" }, 2, "^$", "^quillet: slep is not a command\\n" },
        { { "sleep", "in" }, 2, "^$", "^quillet: in takes a length\\n" },
        { { "sleep", "soon", "10m" }, 2, "^$", "^quillet: say when" },
        { { "run" }, 2, "^$", "^quillet: run needs a script's file name\\n" },
        { { "list", "--yaml" }, 2, "^$", "^quillet: list takes only --json\\n" },
        { { "stop" }, 2, "^$", "^quillet: stop takes" },
        { { "sleep", "at", "25:00" }, 1, "^$", "^quillet: the time 25:00 is not a clock time\\n$" },
        { { "sleep", "in", "5x" }, 1, "^$", "^quillet: 5x is not a length" },
        { { "logout", "daily", "22:30", "someday" }, 1, "^$", "^quillet: someday is not a day" },
        { { "run", "Missing.bash", "in", "1h" }, 1, "^$", "^quillet: there is no script Missing.bash" },
        { { "sleep", "in", "10m" }, 0, UUID_LINE, "^$" },
        { { "shutdown", "at", "23:00" }, 0, UUID_LINE, "^$" },
        { { "restart", "every", "2h" }, 0, UUID_LINE, "^$" },
        { { "logout", "daily", "22:30", "mon,tue,wed,thu,fri" }, 0, UUID_LINE, "^$" },
        { { "list" }, 0, "^ID +ACTION +MODE +TIME LEFT\\n(?:.*\\n){5}$", "^$" }, // and the window's timer
        { { "list" }, 0, "\\n[0-9A-F]{8}  Sleep +Relative +00:(?:09:5\\d|10:00)\\n", "^$" },
        { { "list" }, 0, "\\n[0-9A-F]{8}  - +Relative +idle\\n", "^$" },
        { { "stop", "nosuch" }, 1, "^$", "^quillet: no timer has an id that begins with nosuch\\n$" },
        { { "postpone", "nosuch", "10m" }, 1, "^$", "^quillet: no timer has an id" },
        { { "postpone", "nosuch", "soon" }, 1, "^$", "^quillet: soon is not a length" },
    };
    // Each case is a fresh process; a failure prints the command line with whatever it wrote.
    for (const auto& c : cases) {
        const Result result = run(c.arguments);
        const QString command = c.arguments.join(QLatin1Char(' '));
        EXPECT_EQ(result.status, c.status) << qPrintable(command) << "\n" << qPrintable(result.err);
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.out)).match(result.out).hasMatch())
            << qPrintable(command) << " printed:\n"
            << qPrintable(result.out);
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.err)).match(result.err).hasMatch())
            << qPrintable(command) << " said:\n"
            << qPrintable(result.err);
    }

    // The processes test shows this line when a later start hands over to the running instance;
    // --background must not cause it.
    EXPECT_FALSE(quillet.readAll().contains("Reopened by a later start")) << "--background opens nothing";

    // A refusal quotes 200 characters of a long word, and "…".
    const QString word(5000, QLatin1Char('q'));
    // Each refusal must quote exactly 200 characters of the word, followed by U+2026; the check
    // for 201 in a row rules out a longer quote.
    for (const QStringList& arguments : { QStringList { word }, QStringList { QStringLiteral("stop"), word },
             QStringList { QStringLiteral("sleep"), QStringLiteral("in"), word },
             QStringList { QStringLiteral("preset"), word } }) {
        const Result result = run(arguments);
        EXPECT_NE(result.status, 0) << qPrintable(arguments.first());
        EXPECT_TRUE(result.err.contains(QString(200, QLatin1Char('q')) + QChar(0x2026)))
            << qPrintable(result.err.left(300));
        EXPECT_FALSE(result.err.contains(QString(201, QLatin1Char('q')))) << qPrintable(arguments.first());
    }

    // What scripts read: the same timers, whole.
    const Result json = run({ QStringLiteral("list"), QStringLiteral("--json") });
    // Output that is not a JSON array gives an empty array, so the size check fails and prints the
    // output.
    const QJsonArray listed = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(listed.size(), 5) << qPrintable(json.out);
    // The first entry is expected to be the 10-minute Sleep, with its length given in seconds: 10
    // × 60 = 600.
    const QJsonObject next = listed.first().toObject();
    EXPECT_EQ(next.value(QStringLiteral("action")).toString(), QStringLiteral("Sleep"));
    EXPECT_EQ(next.value(QStringLiteral("state")).toString(), QStringLiteral("running"));
    EXPECT_EQ(next.value(QStringLiteral("length")).toDouble(), 600);
    const QString id = next.value(QStringLiteral("id")).toString();

    // An 8-character prefix identifies the timer; postponing answers with an id of its own, which
    // the following stops use.
    const Result postponed = run({ QStringLiteral("postpone"), id.left(8), QStringLiteral("10m") });
    EXPECT_EQ(postponed.status, 0) << qPrintable(postponed.err);
    ASSERT_TRUE(uuidLine.match(postponed.out).hasMatch()) << qPrintable(postponed.out);
    const QString moved = postponed.out.trimmed();
    // A 6-character lowercase prefix must still match, so prefixes are compared without regard to
    // case.
    EXPECT_EQ(run({ QStringLiteral("stop"), moved.left(6).toLower() }).status, 0);
    EXPECT_EQ(run({ QStringLiteral("stop"), moved }).status, 1); // gone
    EXPECT_EQ(run({ QStringLiteral("stop"), QStringLiteral("all") }).status, 0);
    const Result after = run({ QStringLiteral("list") });
    EXPECT_FALSE(after.out.contains(QLatin1String("Sleep"))) << qPrintable(after.out);
}

// A full disk: the timer starts and runs all the same, and the answer says it is not saved (status 1, the
// reason on standard error, the id on standard output for the script that needs to stop it). A stop
// whose record cannot be deleted says so too.
TEST_F(QuilletCommandLine, AChangeThatCannotBeSavedIsToldWithStatus1)
{
    ASSERT_TRUE(bus.ready());
    const QString disk = home.filePath(QStringLiteral("disk-is-full"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUILLET_FULL_DISK_LIBRARY));
    environment.insert(QStringLiteral("QUILLET_FULL_DISK"), disk);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    ASSERT_TRUE(startQuillet()) << quillet.readAll().constData();
    const Result saved = run({ QStringLiteral("sleep"), QStringLiteral("in"), QStringLiteral("2h") });
    ASSERT_EQ(saved.status, 0) << qPrintable(saved.err);

    // Opening for writing creates the empty file; it closes at the end of the statement.
    QFile(disk).open(QIODevice::WriteOnly);
    const Result started = run({ QStringLiteral("restart"), QStringLiteral("in"), QStringLiteral("3h") });
    EXPECT_EQ(started.status, 1);
    EXPECT_TRUE(uuidLine.match(started.out).hasMatch()) << qPrintable(started.out);
    EXPECT_TRUE(started.err.startsWith(QLatin1String("quillet: "))) << qPrintable(started.err);
    EXPECT_TRUE(started.err.contains(QLatin1String("the disk is full"))) << qPrintable(started.err);
    // Though not saved, the new timer still runs and is listed.
    EXPECT_TRUE(run({ QStringLiteral("list") }).out.contains(started.out.left(8)));

    // The Sleep saved earlier: its stop fails to delete the record, yet it leaves the list.
    const Result stopped = run({ QStringLiteral("stop"), saved.out.trimmed() });
    EXPECT_EQ(stopped.status, 1);
    EXPECT_TRUE(stopped.err.contains(QLatin1String("could not delete its record")))
        << qPrintable(stopped.err);
    EXPECT_FALSE(run({ QStringLiteral("list") }).out.contains(saved.out.left(8)));
}

TEST_F(QuilletCommandLine, RunsAShellScriptAndListsItByItsName)
{
    ASSERT_TRUE(bus.ready());
    ASSERT_TRUE(writeScript(QStringLiteral("Tidy.sh"), "true\n"));
    ASSERT_TRUE(startQuillet()) << quillet.readAll().constData();

    const Result started = run(
        { QStringLiteral("run"), QStringLiteral("Tidy.sh"), QStringLiteral("in"), QStringLiteral("5m") });
    EXPECT_EQ(started.status, 0) << qPrintable(started.err);
    ASSERT_TRUE(uuidLine.match(started.out).hasMatch()) << qPrintable(started.out);
    const Result listed = run({ QStringLiteral("list") });
    // The ACTION column shows the script's file name, and 5 minutes after the start the time left
    // reads 00:04: or 00:05:.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("\\n%1  Tidy\\.sh +Relative +00:0[45]:").arg(started.out.left(8)))
            .match(listed.out)
            .hasMatch())
        << qPrintable(listed.out);
    const Result json = run({ QStringLiteral("list"), QStringLiteral("--json") });
    EXPECT_TRUE(json.out.contains(QLatin1String("\"scriptName\":\"Tidy.sh\""))) << qPrintable(json.out);
}

// A timer's script of the command language shows its notification on the desktop.
TEST_F(QuilletCommandLine, AScriptTimersNotificationReachesTheDesktop)
{
    ASSERT_TRUE(bus.ready());
    ASSERT_TRUE(writeScript(QStringLiteral("Stretch.scpt"),
        "display notification \"Stand up.\" with title \"Stretch\" subtitle \"Break\"\n"));
    ASSERT_TRUE(startQuillet()) << quillet.readAll().constData();

    EXPECT_EQ(run({ QStringLiteral("run"), QStringLiteral("Stretch.scpt"), QStringLiteral("in"),
                      QStringLiteral("1s") })
                  .status,
        0);
    // The fifth recorded argument of a Notify call must hold the subtitle and the text on two
    // lines, and the fourth the title.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const RecordedCall& call : bus.calls(QStringLiteral("Notify"))) {
                if (call.arguments.value(4) == QLatin1String("s Break\nStand up."))
                    return call.arguments.value(3) == QLatin1String("s Stretch");
            }
            return false;
        },
        20000))
        << testing::PrintToString(describe(bus.calls(QStringLiteral("Notify"))));
}

// The desktop's leave to take the focus was for Quillet's windows: a script never inherits it.
TEST_F(QuilletCommandLine, AScriptInheritsNoStartupIdNorActivationToken)
{
    ASSERT_TRUE(bus.ready());
    const QString output = home.filePath(QStringLiteral("environment"));
    // The script writes to a .part file and then renames it, so the file appears only when it is
    // complete and the wait below never reads half of it.
    ASSERT_TRUE(writeScript(QStringLiteral("Environment.sh"),
        "env > \"" + output.toUtf8() + ".part\" && mv \"" + output.toUtf8() + ".part\" \"" + output.toUtf8()
            + "\"\n"));
    // The two variables go to the instance alone and are removed again, so the command process
    // never carries them; anything the script inherits came from the instance.
    const QProcessEnvironment commands = environment;
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("launcher-42_TIME1234"));
    environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("token-7"));
    ASSERT_TRUE(startQuillet()) << quillet.readAll().constData();
    environment = commands;

    EXPECT_EQ(run({ QStringLiteral("run"), QStringLiteral("Environment.sh"), QStringLiteral("in"),
                      QStringLiteral("1s") })
                  .status,
        0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(output); }, 20000));
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray inherited = file.readAll();
    // Shows that the script did receive the instance's environment, so the two absences below mean
    // something.
    EXPECT_TRUE(inherited.contains("XDG_DATA_HOME=")) << inherited.constData();
    EXPECT_FALSE(inherited.contains("DESKTOP_STARTUP_ID")) << inherited.constData();
    EXPECT_FALSE(inherited.contains("XDG_ACTIVATION_TOKEN")) << inherited.constData();
}

// With 17 timers two ids must begin with the same figure.
TEST_F(QuilletCommandLine, RefusesAnIdBeginningThatFitsTwoTimers)
{
    ASSERT_TRUE(bus.ready());
    ASSERT_TRUE(startQuillet()) << quillet.readAll().constData();
    QStringList firsts;
    QString shared;
    // Ids begin with one of 16 hexadecimal figures, so at most 17 starts must repeat a first
    // figure; the loop stops at the first repeat.
    for (int i = 0; i < 17 && shared.isEmpty(); ++i) {
        const QString first = startOverTheBus(QStringLiteral("1h")).left(1);
        // An empty id means the bus call failed.
        ASSERT_FALSE(first.isEmpty());
        if (firsts.contains(first))
            shared = first;
        firsts << first;
    }
    const Result result = run({ QStringLiteral("stop"), shared });
    EXPECT_EQ(result.status, 1);
    // The window's timer may begin so too.
    const QRegularExpression refusal(
        QStringLiteral("^quillet: %1 is the beginning of [23] timers' ids; give more of it\n$").arg(shared));
    EXPECT_TRUE(refusal.match(result.err).hasMatch()) << qPrintable(result.err);
}

// With no Quillet running a command starts one, without a window, and leaves the timer to it.
TEST_F(QuilletCommandLine, StartsQuilletInTheBackgroundWhenNoneRuns)
{
    ASSERT_TRUE(bus.ready());
    // With no instance running, list prints only its heading and registers nothing on the bus.
    const Result empty = run({ QStringLiteral("list") });
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out.count(QLatin1Char('\n')), 1) << qPrintable(empty.out); // only the heading
    EXPECT_FALSE(ownerPid()) << "list starts no Quillet";

    // The length "2" has no unit; this command has to start a Quillet, which then owns the timer.
    const Result started = run({ QStringLiteral("sleep"), QStringLiteral("in"), QStringLiteral("2") });
    EXPECT_EQ(started.status, 0) << qPrintable(started.err);
    ASSERT_TRUE(uuidLine.match(started.out).hasMatch()) << qPrintable(started.out);
    ASSERT_TRUE(ownerPid());

    const Result listed = run({ QStringLiteral("list") });
    EXPECT_TRUE(listed.out.contains(started.out.left(8) + QStringLiteral("  Sleep")))
        << qPrintable(listed.out);
    // The heading and the Sleep only: a Quillet started this way opens no window, so it has no
    // idle timer.
    EXPECT_EQ(listed.out.count(QLatin1Char('\n')), 2) << "no window's timer:\n" << qPrintable(listed.out);

    // The dry run says on the desktop what it would have done; then, with nothing left to do, the
    // background Quillet ends by itself.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Any Notify call whose joined arguments mention "would sleep" counts; on failure
            // every recorded call is printed.
            const std::vector<RecordedCall> notes = bus.calls(QStringLiteral("Notify"));
            return std::any_of(notes.begin(), notes.end(), [](const RecordedCall& call) {
                return call.arguments.join(QLatin1Char(' ')).contains(QLatin1String("would sleep"));
            });
        },
        20000))
        << testing::PrintToString(describe(bus.calls()));
    // Once its last timer has run, the background instance leaves the bus by itself within 20
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ownerPid(); }, 20000));
}

} // namespace
