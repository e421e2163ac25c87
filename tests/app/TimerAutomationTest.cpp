/*
 * Tests the D-Bus timer interface end to end: starts in each mode, refusals, postponing, stopping,
 * presets, scripts, the timer limit, storage failures and the signals sent over a timer's life.
 * The fixture brings up a private bus from FakeServices and claims the application instance as
 * primary on it. It exports the automation service, whose requests go to a TimerAutomationHandler
 * over the fixture's registry. A second connection makes calls and records the service's signals.
 * Every test first asserts ready, and time, processes, power actions, alerts and notifications are
 * the fixture's fakes.
 */
#include "AppFixture.h"
#include "FakeServices.h"
#include "StoreFault.h"
#include "app/TimerAutomationHandler.h"
#include "engine/Scheduler.h"
#include "persistence/PrefabModels.h"
#include "persistence/ScriptsModel.h"
#include "platform/Bundle.h"
#include "platform/linux/DBusApplicationInstance.h"
#include "platform/linux/DBusAutomationTypes.h"
#include "platform/linux/DBusTimerAutomationService.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The bus name the test instance claims and that every call is addressed to.
const QString service = QStringLiteral("com.Vendane.Quillet.AutomationTest");
// The timer interface name, used both for the signal match and to filter the introspection XML.
const QString timers = QStringLiteral("com.Vendane.Quillet.Timers");

// Keeps every signal of the timer interface, as "<member> <arguments…>".
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    // One entry per signal, in order of arrival.
    QStringList received;

public Q_SLOTS:
    // Arguments are turned into text through QVariant::toString, so a bool reads as true or false,
    // as the expected strings spell it.
    void receive(const QDBusMessage& message)
    {
        QStringList words { message.member() };
        for (const QVariant& argument : message.arguments())
            words << argument.toString();
        received << words.join(QLatin1Char(' '));
    }
};

// The real interface on a bus of the test's own, called from a second connection as another program
// would; behind it the real handler, the registry and the timer windows on fakes and virtual time.
class TimerAutomationTest : public AppTest
{
protected:
    TimerAutomationTest()
    {
        // Each step short-circuits: the bus must be up, this process must become the primary
        // instance, and the client must connect and subscribe the recorder to the timer interface
        // at the instance path with an empty signal name. If any step fails, ready stays false and
        // every test stops at its first assertion.
        ready = bus.ready() && instance.claim() == ApplicationInstance::Claim::Primary && client.isConnected()
            && client.connect(service, DBusApplicationInstance::path, timers, QString(), &recorder,
                SLOT(receive(QDBusMessage)));
    }
    // Drops the named client connection so that the next test can open one under the same name.
    ~TimerAutomationTest() override { QDBusConnection::disconnectFromBus(client.name()); }

    // Sends the call asynchronously and spins the event loop for up to 10 s, because the service
    // lives in this process and needs that loop to answer. If the call never finishes, the reply
    // returned is whatever the pending call holds.
    QDBusMessage call(const QString& method, const QVariantList& arguments = {},
        const QString& interface = QStringLiteral("com.Vendane.Quillet.Timers"))
    {
        QDBusMessage message
            = QDBusMessage::createMethodCall(service, DBusApplicationInstance::path, interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = client.asyncCall(message);
        (void)QTest::qWaitFor([&] { return pending.isFinished(); }, 10000);
        return pending.reply();
    }

    // An error reply fails the test without stopping it; the returned id is the reply's first
    // argument, or an empty string after an error.
    QString start(
        const QString& mode, const QString& action, const QString& when, const QStringList& days = {})
    {
        const QDBusMessage reply = call(QStringLiteral("Start"), { mode, action, when, days });
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
        return reply.arguments().value(0).toString();
    }

    // Unpacks the List reply's first argument into AutomationTimer records.
    std::vector<AutomationTimer> list()
    {
        const QDBusMessage reply = call(QStringLiteral("List"));
        const QList<AutomationTimer> listed = qdbus_cast<QList<AutomationTimer>>(reply.arguments().value(0));
        return { listed.begin(), listed.end() };
    }

    // Waits for the recorder that the bus is still bringing.
    QStringList signalsAfter(qsizetype count)
    {
        (void)QTest::qWaitFor([&] { return recorder.received.size() >= count; }, 10000);
        // And none more: the bus keeps the service's order, so a signal sent before this call's answer
        // has arrived by the time the answer has.
        (void)call(QStringLiteral("List"));
        // Delivers signal messages that arrived with the List answer, so the recorder holds them
        // before it is read.
        QCoreApplication::processEvents();
        return recorder.received;
    }

    // Members are built in declaration order, so the bus exists before the instance and service
    // that use its connection, and the handler is built after the service it answers for.
    // Reordering these would hand them an unready connection.
    FakeServices bus { {} };
    DBusApplicationInstance instance { service, bus.connection() };
    DBusTimerAutomationService automation { instance, bus.connection() };
    TimerAutomationHandler handler { registry, automation };
    QDBusConnection client
        = QDBusConnection::connectToBus(bus.address(), QStringLiteral("automation-client"));
    SignalRecorder recorder;
    bool ready = false;
};

// Each method and signal as one line, its arguments in order with direction and type; the names of
// method results, annotations and comments aside.
QStringList members(const QString& xml)
{
    // Turns introspection XML into one line per member. A method lists its in arguments as "type
    // name" and its out arguments by type only; a signal's arguments always count as inputs. For
    // example, a method Stop with one string in argument named id reads "method Stop(s id) -> ".
    // Sorting makes the comparison independent of declaration order.
    QStringList lines;
    QXmlStreamReader reader(xml);
    bool inTimers = false;
    QString kind;
    QStringList in;
    QStringList out;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto attribute
            = [&](const char* name) { return reader.attributes().value(QLatin1String(name)).toString(); };
        const bool member
            = reader.name() == QLatin1String("method") || reader.name() == QLatin1String("signal");
        // Only members of the timer interface are collected; every interface start element sets or
        // clears the flag.
        if (reader.isStartElement() && reader.name() == QLatin1String("interface"))
            inTimers = attribute("name") == timers;
        if (!inTimers)
            continue;
        if (reader.isStartElement() && member) {
            kind = reader.name().toString() + QLatin1Char(' ') + attribute("name");
            in.clear();
            out.clear();
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("arg")) {
            const bool signal = kind.startsWith(QLatin1String("signal"));
            // An arg with no direction counts as an input, matching the D-Bus default for method
            // arguments.
            if (signal || attribute("direction") != QLatin1String("out"))
                in << attribute("type") + QLatin1Char(' ') + attribute("name");
            else
                out << attribute("type");
        }
        if (reader.isEndElement() && member)
            lines << kind + QLatin1Char('(') + in.join(QStringLiteral(", ")) + QStringLiteral(") -> ")
                    + out.join(QStringLiteral(", "));
    }
    lines.sort();
    return lines;
}

TEST_F(TimerAutomationTest, ExportsTheInterfaceOfTheRepositoryBesideTheApplicationOne)
{
    // The live introspection must list the same ten members as the XML file named by
    // QUILLET_TIMERS_XML.
    ASSERT_TRUE(ready);
    QFile file(QStringLiteral(QUILLET_TIMERS_XML));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QDBusMessage introspection
        = call(QStringLiteral("Introspect"), {}, QStringLiteral("org.freedesktop.DBus.Introspectable"));
    const QStringList exported = members(introspection.arguments().value(0).toString());
    EXPECT_EQ(describe(exported), describe(members(QString::fromUtf8(file.readAll()))));
    EXPECT_EQ(exported.size(), 10);

    QStringList requested;
    // Returning nullopt accepts the request; the URL has to reach this handler through the
    // application interface on the same object path.
    instance.setRequestHandler([&](const QString& url) {
        requested << url;
        return std::nullopt;
    });
    EXPECT_EQ(
        call(QStringLiteral("OpenURL"), { QStringLiteral("quillet:new") }, DBusApplicationInstance::interface)
            .type(),
        QDBusMessage::ReplyMessage);
    EXPECT_EQ(requested, QStringList { QStringLiteral("quillet:new") });
}

// Monday 7 December 2026, 12:00.
TEST_F(TimerAutomationTest, StartsEachModeAsTheStartButtonDoes)
{
    ASSERT_TRUE(ready);
    // A fake process 4242 named rsync, for the ProgramEnd case.
    platform.processes->start(4242, QStringLiteral("rsync"));
    const QDateTime now = platform.now();
    const struct
    {
        const char* mode;
        const char* action;
        const char* when;
        QStringList days;
        QDateTime executeAt;
        double length;
        QStringList listedDays;
    } cases[] = {
        { "Relative", "Sleep", "45m", {}, now.addSecs(2700), 2700, {} },
        { "relative", "shutdown", "01:30:00", {}, now.addSecs(5400), 5400, {} },
        { "Absolute", "Restart", "23:00", {}, QDateTime(now.date(), QTime(23, 0)), 11 * 3600, {} },
        { "Absolute", "LogOut", "11:00", {}, QDateTime(now.date().addDays(1), QTime(11, 0)), 23 * 3600, {} },
        { "Repeat", "Sleep", "90", {}, now.addSecs(90), 90, {} },
        { "Daily", "LogOut", "22:30", { QStringLiteral("mon,tue,wed,thu,fri") },
            QDateTime(now.date(), QTime(22, 30)), 10.5 * 3600,
            { QStringLiteral("monday"), QStringLiteral("tuesday"), QStringLiteral("wednesday"),
                QStringLiteral("thursday"), QStringLiteral("friday") } },
        { "Daily", "Sleep", "08:00", { QStringLiteral("sat"), QStringLiteral("sun") },
            QDateTime(now.date().addDays(5), QTime(8, 0)), 5 * 86400 - 4 * 3600,
            { QStringLiteral("sunday"), QStringLiteral("saturday") } },
        // It waits: no date yet; its days name the program.
        { "ProgramEnd", "Sleep", "4242", {}, QDateTime::fromSecsSinceEpoch(0), 0,
            { QStringLiteral("rsync"), QStringLiteral("4242") } },
    };
    // The expected dates come from the fake clock's noon. 23:00 is 11 h away. 11:00 has already
    // passed, so it falls tomorrow, 23 h away. Daily 22:30 on a weekday falls today, 10.5 h away.
    // sat,sun at 08:00 falls five days on, 5·86400 − 4·3600, since 08:00 is four hours before
    // noon.
    for (const auto& c : cases) {
        const QString id = start(
            QString::fromLatin1(c.mode), QString::fromLatin1(c.action), QString::fromLatin1(c.when), c.days);
        const auto listed = list();
        const auto timer = std::find_if(
            listed.begin(), listed.end(), [&](const AutomationTimer& t) { return t.id == id; });
        ASSERT_NE(timer, listed.end()) << c.mode << ' ' << c.when;
        // Mode and action compare case-insensitively, so lower-case input is listed under the same
        // names.
        EXPECT_EQ(timer->mode.toLower(), QString::fromLatin1(c.mode).toLower());
        EXPECT_EQ(timer->action.toLower(), QString::fromLatin1(c.action).toLower());
        EXPECT_EQ(timer->state, QStringLiteral("running"));
        EXPECT_EQ(timer->startedAt, now.toSecsSinceEpoch());
        EXPECT_EQ(timer->executeAt, c.executeAt.toSecsSinceEpoch()) << c.mode << ' ' << c.when;
        EXPECT_EQ(timer->length, c.length) << c.mode << ' ' << c.when;
        // For a Daily timer, days lists day names in week order; for ProgramEnd, it lists the
        // program's name and PID.
        EXPECT_EQ(timer->days, c.listedDays);
    }
    // Started without a window, and without the question a window asks before a shutdown.
    EXPECT_EQ(visibleTimerWindows(), 0);
    EXPECT_TRUE(platform.alerts->shown.empty());
    // One cache record per started timer.
    EXPECT_EQ(cacheRecordCount(), int(std::size(cases)));

    // A window's timer is listed too, as idle.
    const std::shared_ptr<Scheduler> window = windows.newTimer();
    const auto listed = list();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const AutomationTimer& t) {
        return t.id == window->id() && t.state == QStringLiteral("idle") && t.action.isEmpty();
    }));
}

TEST_F(TimerAutomationTest, RefusedStartsNameTheFaultAndLeaveNoTimer)
{
    ASSERT_TRUE(ready);
    const struct
    {
        const char* mode;
        const char* action;
        const char* when;
        QStringList days;
        const char* error;
        const char* says;
    } cases[] = {
        { "Weekly", "Sleep", "10m", {}, "InvalidArgument", "Weekly is not a mode" },
        { "Relative", "Suspend", "10m", {}, "InvalidAction", "Suspend is not an action" },
        { "Relative", "Script:Missing.bash", "10m", {}, "InvalidAction", "no script Missing.bash" },
        { "Relative", "Script:../Backup.bash", "10m", {}, "InvalidAction", "no script ../Backup.bash" },
        { "Relative", "Sleep", "0", {}, "InvalidArgument", "the length 0 is zero" },
        { "Relative", "Sleep", "23:00", {}, "InvalidArgument", "23:00 is not a length" },
        { "Absolute", "Sleep", "25:00", {}, "InvalidArgument", "the time 25:00 is not a clock time" },
        { "Relative", "Sleep", "10m", { QStringLiteral("mon") }, "InvalidArgument", "only a Daily timer" },
        { "Daily", "Sleep", "22:00", { QStringLiteral("mon"), QStringLiteral("someday") }, "InvalidArgument",
            "someday is not a day" },
        { "ProgramEnd", "Sleep", "99999", {}, "InvalidArgument", "no program runs with the PID 99999" },
        { "ProgramEnd", "Sleep", "rsync", {}, "InvalidArgument", "rsync is not a process id" },
        { "ProgramEnd", "Sleep", "4242", { QStringLiteral("mon") }, "InvalidArgument", "only a Daily timer" },
    };
    for (const auto& c : cases) {
        const QDBusMessage reply = call(QStringLiteral("Start"),
            { QString::fromLatin1(c.mode), QString::fromLatin1(c.action), QString::fromLatin1(c.when),
                c.days });
        // Each refusal uses the service's error prefix plus its kind, and its message contains the
        // quoted fault.
        EXPECT_EQ(reply.errorName(), QStringLiteral("com.Vendane.Quillet.Error.") + QLatin1String(c.error))
            << c.says;
        EXPECT_TRUE(reply.errorMessage().contains(QLatin1String(c.says))) << qPrintable(reply.errorMessage());
    }
    // No refused start leaves a scheduler, a cache record or a signal. signalsAfter(0) still makes
    // a List round trip, so any stray signal sent before it would show.
    EXPECT_TRUE(registry.schedulers().empty());
    EXPECT_EQ(cacheRecordCount(), 0);
    EXPECT_TRUE(signalsAfter(0).isEmpty());
}

// A timer waiting for its program has no time to move; once the program ended, it has.
TEST_F(TimerAutomationTest, PostponeWaitsForTheProgramsEnd)
{
    ASSERT_TRUE(ready);
    platform.processes->start(4242, QStringLiteral("rsync"));
    const QString id = start(QStringLiteral("ProgramEnd"), QStringLiteral("Sleep"), QStringLiteral("4242"));
    // Refused while process 4242 is still running.
    const QDBusMessage refused = call(QStringLiteral("Postpone"), { id, 600.0 });
    EXPECT_EQ(refused.errorName(), QStringLiteral("com.Vendane.Quillet.Error.InvalidArgument"));
    EXPECT_TRUE(refused.errorMessage().contains(QLatin1String("waits for its program")))
        << qPrintable(refused.errorMessage());

    // Once the program has ended, the same Postpone succeeds and returns the id.
    platform.processes->end(4242);
    EXPECT_EQ(call(QStringLiteral("Postpone"), { id, 600.0 }).arguments().value(0).toString(), id);
    EXPECT_EQ(registry.scheduler(id)->executeAt(), platform.now().addSecs(630));
}

// What logind says the computer cannot do is refused with its reason; a start that comes before its
// answer waits for it.
TEST_F(TimerAutomationTest, ActionsTheComputerCannotDoAreRefusedWithTheReason)
{
    ASSERT_TRUE(ready);
    using A = PowerActionAvailability;
    // The fake logind answers are Hibernate NotSupported and HybridSleep NotAllowed; each refusal
    // must be InvalidAction with the message in these words.
    platform.powerActions->answers
        = { { PowerAction::Hibernate, A::NotSupported }, { PowerAction::HybridSleep, A::NotAllowed } };
    const auto refusal = [&](const char* action) {
        const QDBusMessage reply = call(QStringLiteral("Start"),
            { QStringLiteral("Relative"), QString::fromLatin1(action), QStringLiteral("10m"),
                QStringList() });
        EXPECT_EQ(reply.errorName(), QStringLiteral("com.Vendane.Quillet.Error.InvalidAction")) << action;
        return reply.errorMessage();
    };
    EXPECT_EQ(refusal("Hibernate"), QStringLiteral("this computer cannot hibernate"));
    EXPECT_EQ(refusal("HybridSleep"),
        QStringLiteral("you are not allowed to go into hybrid sleep on this computer"));
    EXPECT_TRUE(registry.schedulers().empty());

    // polkit will ask at the time.
    platform.powerActions->answers[PowerAction::HybridSleep] = A::NeedsAuthorisation;
    // NeedsAuthorisation is accepted, and so is LockScreen for a Repeat.
    EXPECT_FALSE(
        start(QStringLiteral("Relative"), QStringLiteral("HybridSleep"), QStringLiteral("10m")).isEmpty());
    EXPECT_FALSE(
        start(QStringLiteral("Repeat"), QStringLiteral("LockScreen"), QStringLiteral("30m")).isEmpty());

    // With asking set, the fake holds back its answer, so this Start stays pending while the List
    // call is served.
    platform.powerActions->asking = true;
    QDBusMessage message = QDBusMessage::createMethodCall(service, DBusApplicationInstance::path,
        QStringLiteral("com.Vendane.Quillet.Timers"), QStringLiteral("Start"));
    message.setArguments(
        { QStringLiteral("Relative"), QStringLiteral("Hibernate"), QStringLiteral("5s"), QStringList() });
    QDBusPendingCall pending = client.asyncCall(message);
    (void)list(); // answered after the start was taken in
    EXPECT_FALSE(pending.isFinished());
    // Releasing the answer ends the Start with the refusal, and only the two earlier starts exist.
    platform.powerActions->answer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, 10000));
    EXPECT_EQ(pending.reply().errorMessage(), QStringLiteral("this computer cannot hibernate"));
    EXPECT_EQ(registry.schedulers().size(), 2u);
}

TEST_F(TimerAutomationTest, RunsAScriptOfTheScriptsFolderByItsFileName)
{
    ASSERT_TRUE(ready);
    // Writes Backup.bash into the scripts folder. Starting by file name makes a ScriptsModel
    // record the first time and reuses it the second time.
    QDir().mkpath(Bundle::scriptsDirectory());
    QFile script(Bundle::scriptsDirectory() + QStringLiteral("/Backup.bash"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("echo backup\n");
    script.close();

    const QString first
        = start(QStringLiteral("Relative"), QStringLiteral("Script:Backup.bash"), QStringLiteral("1h"));
    const QString second
        = start(QStringLiteral("Relative"), QStringLiteral("Script:Backup.bash"), QStringLiteral("2h"));
    const auto records = ScriptsModel::make()->getByName(QStringLiteral("Backup.bash")).toList();
    ASSERT_EQ(records.size(), 1); // made once, found the second time
    EXPECT_EQ(records.first().content, QStringLiteral("echo backup\n"));
    for (const AutomationTimer& timer : list()) {
        // The listed action is Script: plus the record id, not the file name; scriptName carries
        // the file name.
        EXPECT_EQ(timer.action, QStringLiteral("Script:") + records.first().id);
        EXPECT_EQ(timer.scriptName, QStringLiteral("Backup.bash"));
    }
    // By the record's id as well.
    EXPECT_FALSE(start(
        QStringLiteral("Relative"), QStringLiteral("Script:") + records.first().id, QStringLiteral("3h"))
                     .isEmpty());
    EXPECT_NE(first, second);
}

TEST_F(TimerAutomationTest, RunsEveryKindOfScriptThatTheScriptsFolderLists)
{
    ASSERT_TRUE(ready);
    // Deploy.workflow is a folder with a file inside, and it is started by the folder's name just
    // like the plain files.
    QDir().mkpath(Bundle::scriptsDirectory() + QStringLiteral("/Deploy.workflow"));
    for (const char* name : { "Tidy.sh", "Note.scpt", "Sync.bash", "Deploy.workflow/run" }) {
        QFile file(Bundle::scriptsDirectory() + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    for (const char* name : { "Tidy.sh", "Note.scpt", "Sync.bash", "Deploy.workflow" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(start(
            QStringLiteral("Relative"), QStringLiteral("Script:") + QLatin1String(name), QStringLiteral("1h"))
                         .isEmpty());
    }
    for (const AutomationTimer& timer : list())
        listed << timer.scriptName;
    EXPECT_THAT(
        listed, testing::UnorderedElementsAre("Tidy.sh", "Note.scpt", "Sync.bash", "Deploy.workflow"));
}

TEST_F(TimerAutomationTest, ATimerStartedOverTheBusWarnsRunsOnceAndSaysSoInOrder)
{
    ASSERT_TRUE(ready);
    const QString id = start(QStringLiteral("Relative"), QStringLiteral("Sleep"), QStringLiteral("60"));
    // The start writes one SchedulerCache record under the timer's id.
    const auto records = RecordStore::open()->objects<SchedulerCache>().toList();
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.first().id, id);
    EXPECT_EQ(records.first().action, 2);

    // On a 60 s timer, the warning comes at second 30 and the Sleep at second 60. After 70 s the
    // timer and its cache record are gone.
    platform.advance(29);
    EXPECT_TRUE(platform.notifications->delivered.empty());
    platform.advance(1); // the lead time is 30 s
    ASSERT_EQ(platform.notifications->delivered.size(), 1u);
    EXPECT_EQ(platform.notifications->delivered.front().second.informativeText,
        QStringLiteral("Action Sleep will run soon!"));
    EXPECT_TRUE(platform.powerActions->performed.empty());

    platform.advance(40);
    EXPECT_EQ(platform.powerActions->performed, std::vector<PowerAction> { PowerAction::Sleep });
    EXPECT_EQ(cacheRecordCount(), 0);
    EXPECT_TRUE(registry.schedulers().empty());
    // The signals come in order: started, executed with the action, then stopped with false. A
    // Stop call ends with true instead, as the tests below show.
    EXPECT_EQ(describe(signalsAfter(3)),
        describe({ QStringLiteral("TimerStarted ") + id,
            QStringLiteral("TimerExecuted ") + id + QStringLiteral(" Sleep"),
            QStringLiteral("TimerStopped ") + id + QStringLiteral(" false") }));
}

// The id a script was given names its timer for the timer's whole life: through its runs and a
// postponement, up to the stop.
TEST_F(TimerAutomationTest, ARepeatKeepsItsIdThroughItsRunsAndAPostponementUntilItIsStopped)
{
    ASSERT_TRUE(ready);
    const QString id = start(QStringLiteral("Repeat"), QStringLiteral("Restart"), QStringLiteral("10m"));
    // After 600 s the first Restart runs, and the repeat keeps going under the same id.
    platform.advance(600);
    ASSERT_EQ(registry.runningSchedulers().size(), 1u);
    EXPECT_EQ(registry.runningSchedulers().begin()->first, id);

    // Postponing by 120 s puts the next run 720 s from now.
    const QDBusMessage postponed = call(QStringLiteral("Postpone"), { id, 120.0 });
    EXPECT_EQ(postponed.arguments().value(0).toString(), id);
    ASSERT_EQ(registry.runningSchedulers().size(), 1u);
    EXPECT_EQ(*registry.scheduler(id)->executeAt(), platform.now().addSecs(720));
    EXPECT_EQ(platform.powerActions->performed, std::vector<PowerAction> { PowerAction::Restart });

    // Over the next 1320 s come the postponed run at 720 and the following one at 1320, three
    // Restarts in all, and run() reads 4.
    platform.advance(720 + 600);
    EXPECT_EQ(platform.powerActions->performed.size(), 3u);
    ASSERT_TRUE(registry.scheduler(id));
    EXPECT_EQ(registry.scheduler(id)->run(), 4);
    EXPECT_EQ(call(QStringLiteral("Stop"), { id }).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(registry.runningSchedulers().empty());
    // Once stopped, no further run happens in the next 1800 s.
    platform.advance(1800);
    EXPECT_EQ(platform.powerActions->performed.size(), 3u);

    const QString executed = QStringLiteral("TimerExecuted ") + id + QStringLiteral(" Restart");
    const QString started = QStringLiteral("TimerStarted ") + id;
    // Nine signals: each run's TimerExecuted is followed by a TimerStarted, the postponement sends
    // a TimerStarted of its own, and the stop ends with true.
    EXPECT_EQ(describe(signalsAfter(9)),
        describe({ started, executed, started, started, executed, started, executed, started,
            QStringLiteral("TimerStopped ") + id + QStringLiteral(" true") }));
}

TEST_F(TimerAutomationTest, StopsPostponesAndStartsPresets)
{
    ASSERT_TRUE(ready);
    const QString a = start(QStringLiteral("Relative"), QStringLiteral("Sleep"), QStringLiteral("10m"));
    const QString b = start(QStringLiteral("Relative"), QStringLiteral("Sleep"), QStringLiteral("20m"));
    const QString c = start(QStringLiteral("Relative"), QStringLiteral("Sleep"), QStringLiteral("30m"));
    const std::shared_ptr<Scheduler> window = windows.newTimer();

    // Stop removes a; StopAll stops b and c but keeps the window's idle scheduler.
    EXPECT_EQ(call(QStringLiteral("Stop"), { a }).type(), QDBusMessage::ReplyMessage);
    EXPECT_FALSE(registry.schedulers().contains(a));
    EXPECT_EQ(call(QStringLiteral("StopAll")).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(registry.runningSchedulers().empty());
    EXPECT_EQ(registry.schedulers().size(), 1u); // the window's timer stays
    // Six signals, three TimerStarted and then three stops; the stops are checked without regard
    // to order.
    const QStringList stops = signalsAfter(6).mid(3);
    for (const QString& id : { a, b, c })
        EXPECT_TRUE(stops.contains(QStringLiteral("TimerStopped %1 true").arg(id)))
            << qPrintable(stops.join(u'\n'));

    // A Sleep preset of 300 s. Presets lists it by name and length, and StartPreset starts it 300
    // s out, without opening a window.
    ASSERT_TRUE(PrefabModels::make()->add(ActionsList::Sleep(), 300));
    const auto presets
        = qdbus_cast<QList<AutomationPreset>>(call(QStringLiteral("Presets")).arguments().value(0));
    ASSERT_EQ(presets.size(), 1);
    EXPECT_EQ(presets.first().name, QStringLiteral("Sleep"));
    EXPECT_EQ(presets.first().length, 300);
    const QString started
        = call(QStringLiteral("StartPreset"), { presets.first().id }).arguments().value(0).toString();
    ASSERT_TRUE(registry.schedulers().contains(started));
    EXPECT_EQ(*registry.schedulers().at(started)->executeAt(), platform.now().addSecs(300));
    EXPECT_EQ(visibleTimerWindows(), 1); // only the window's own

    const struct
    {
        const char* method;
        QVariantList arguments;
        const char* error;
    } refusals[] = {
        { "Stop", { QStringLiteral("no-such-id") }, "NoSuchTimer" },
        { "Stop", { window->id() }, "InvalidArgument" }, // not running
        { "Postpone", { QStringLiteral("no-such-id"), 60.0 }, "NoSuchTimer" },
        { "Postpone", { started, -60.0 }, "InvalidArgument" },
        { "Postpone", { started, qQNaN() }, "InvalidArgument" },
        { "Postpone", { started, 1e300 }, "InvalidArgument" },
        { "StartPreset", { QStringLiteral("no-such-id") }, "NoSuchPreset" },
        { "Start", { QStringLiteral("Relative") }, "org.freedesktop.DBus.Error.UnknownMethod" },
    };
    // Unknown ids, an idle timer, and a negative, NaN or huge postponement each get their named
    // error. Start with a single argument matches no method signature, so the bus answers
    // UnknownMethod. The preset timer survives all of these.
    for (const auto& refusal : refusals) {
        const QDBusMessage reply = call(QString::fromLatin1(refusal.method), refusal.arguments);
        EXPECT_TRUE(reply.errorName().endsWith(QLatin1String(refusal.error)))
            << refusal.method << ": " << qPrintable(reply.errorName());
    }
    EXPECT_TRUE(registry.schedulers().at(started)->isRunning());
}

// A caller that sends a megabyte does not get it back: every refusal quotes at most 200 characters of it.
TEST_F(TimerAutomationTest, ErrorRepliesQuoteAtMost200CharactersOfTheInput)
{
    ASSERT_TRUE(ready);
    // Each call puts this 100000-character string into one argument in turn.
    const QString huge(100000, QChar(0x3A9)); // Ω, in no message of Quillet's own
    const struct
    {
        const char* method;
        QVariantList arguments;
    } calls[] = {
        { "Start", { huge, QStringLiteral("Sleep"), QStringLiteral("10m"), QStringList() } },
        { "Start", { QStringLiteral("Relative"), huge, QStringLiteral("10m"), QStringList() } },
        { "Start",
            { QStringLiteral("Relative"), QStringLiteral("Script:") + huge, QStringLiteral("10m"),
                QStringList() } },
        { "Start", { QStringLiteral("Relative"), QStringLiteral("Sleep"), huge, QStringList() } },
        { "Start", { QStringLiteral("Absolute"), QStringLiteral("Sleep"), huge, QStringList() } },
        { "Start",
            { QStringLiteral("Daily"), QStringLiteral("Sleep"), QStringLiteral("22:00"),
                QStringList { huge } } },
        { "Start",
            { QStringLiteral("Daily"), QStringLiteral("Sleep"), QStringLiteral("22:00"),
                QStringList { QStringLiteral("mon,") + huge } } },
        { "Stop", { huge } },
        { "Postpone", { huge, 60.0 } },
        { "StartPreset", { huge } },
    };
    for (const auto& c : calls) {
        const QDBusMessage reply = call(QString::fromLatin1(c.method), c.arguments);
        ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.method;
        // The quote must appear but be cut to at most 200 characters, and the whole message stays
        // under 500.
        const qsizetype quoted = reply.errorMessage().count(QChar(0x3A9));
        EXPECT_GT(quoted, 0) << c.method;
        EXPECT_LE(quoted, 200) << c.method;
        EXPECT_LT(reply.errorMessage().size(), 500) << c.method;
    }
    EXPECT_TRUE(registry.schedulers().empty());
}

// QtDBus hands any arguments to a method that takes none; the interface says it takes none.
TEST_F(TimerAutomationTest, MethodsWithoutArgumentsRefuseArguments)
{
    ASSERT_TRUE(ready);
    const QString id = start(QStringLiteral("Relative"), QStringLiteral("Sleep"), QStringLiteral("10m"));
    // Each argument-free method, given two arguments, gets InvalidArgs naming the method and does
    // nothing, so the running timer stays.
    for (const char* method : { "List", "StopAll", "Presets" }) {
        const QDBusMessage reply = call(QString::fromLatin1(method), { QStringLiteral("x"), 1 });
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs")) << method;
        EXPECT_TRUE(reply.errorMessage().contains(QLatin1String(method))) << qPrintable(reply.errorMessage());
    }
    EXPECT_TRUE(registry.schedulers().at(id)->isRunning());
    // Reopen on the application interface refuses an argument too, and a plain List still works
    // afterwards.
    EXPECT_EQ(
        call(QStringLiteral("Reopen"), { QStringLiteral("x") }, DBusApplicationInstance::interface).type(),
        QDBusMessage::ErrorMessage);
    EXPECT_EQ(call(QStringLiteral("List")).type(), QDBusMessage::ReplyMessage);
}

// However fast the calls come, the registry stops at 1000 timers with a refusal that says so; a stop
// makes room again.
TEST_F(TimerAutomationTest, AtMost1000TimersExistAndMoreAreRefusedClearly)
{
    ASSERT_TRUE(ready);
    ASSERT_TRUE(PrefabModels::make()->add(ActionsList::Sleep(), 300));
    const QString preset = PrefabModels::make()->getAll().first()->id;
    // Fills the registry with idle schedulers up to one under maximumTimers; a real start then
    // takes the last slot, making 1000.
    while (registry.schedulers().size() < TimerAutomationHandler::maximumTimers - 1)
        registry.createScheduler();
    const QString last = start(QStringLiteral("Relative"), QStringLiteral("Sleep"), QStringLiteral("10m"));
    ASSERT_EQ(registry.schedulers().size(), 1000u);

    for (const QDBusMessage& reply :
        { call(QStringLiteral("Start"),
              { QStringLiteral("Relative"), QStringLiteral("Sleep"), QStringLiteral("10m"), QStringList() }),
            call(QStringLiteral("StartPreset"), { preset }) }) {
        EXPECT_EQ(reply.errorName(), QStringLiteral("com.Vendane.Quillet.Error.TooManyTimers"));
        EXPECT_TRUE(reply.errorMessage().contains(QLatin1String("1000 timers")))
            << qPrintable(reply.errorMessage());
    }
    EXPECT_EQ(registry.schedulers().size(), 1000u);
    // Only the one real start has a cache record; the idle fillers have none.
    EXPECT_EQ(cacheRecordCount(), 1);

    // Stopping the last timer frees a slot, so the preset now starts.
    EXPECT_EQ(call(QStringLiteral("Stop"), { last }).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(call(QStringLiteral("StartPreset"), { preset }).type(), QDBusMessage::ReplyMessage);
}

// A refused request of a later start comes back to it as an error in the instance's own words.
TEST_F(TimerAutomationTest, ARefusedOpenURLIsAnErrorInTheInstancesWords)
{
    ASSERT_TRUE(ready);
    // The handler's returned string becomes the error message under refusedError.
    instance.setRequestHandler([](const QString&) { return QStringLiteral("no room"); });
    const QDBusMessage reply = call(QStringLiteral("OpenURL"),
        { QStringLiteral("quillet:new-timer?mode=relative") }, DBusApplicationInstance::interface);
    EXPECT_EQ(reply.errorName(), DBusApplicationInstance::refusedError);
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("no room"));
}

// A preset that the engine refuses leaves nothing behind.
TEST_F(TimerAutomationTest, ARefusedPresetLeavesNoTimer)
{
    ASSERT_TRUE(ready);
    auto store = RecordStore::open();
    // Two presets are written straight into the store: one with a negative length, and one with
    // action 9.
    Prefabs past;
    past.action = 2;
    past.length = -60;
    Prefabs unknown;
    unknown.action = 9;
    unknown.length = 60;
    ASSERT_TRUE(store->write([&](RecordWrite& write) {
        write.add(past);
        write.add(unknown);
    }));
    // The negative length gives InvalidDate and the action 9 gives InvalidAction; neither leaves a
    // scheduler or a cache record.
    EXPECT_EQ(call(QStringLiteral("StartPreset"), { past.id }).errorName(),
        QStringLiteral("com.Vendane.Quillet.Error.InvalidDate"));
    EXPECT_EQ(call(QStringLiteral("StartPreset"), { unknown.id }).errorName(),
        QStringLiteral("com.Vendane.Quillet.Error.InvalidAction"));
    EXPECT_TRUE(registry.schedulers().empty());
    EXPECT_EQ(cacheRecordCount(), 0);
}

// A change the store cannot keep is still made, and the answer says so: the error NotSaved, the reason,
// and the timer's id after the message for a caller that needs it to stop the timer.
TEST_F(TimerAutomationTest, AChangeTheStoreCannotKeepIsMadeAndTheAnswerSaysItIsNotSaved)
{
    ASSERT_TRUE(ready);
    ASSERT_TRUE(RecordStore::open()); // made before the disk filled up
    // From here on, store writes fail as if the disk were full.
    ScopedStoreFault fault(ScopedStoreFault::Kind::Full);
    const QDBusMessage started = call(QStringLiteral("Start"),
        { QStringLiteral("Relative"), QStringLiteral("Restart"), QStringLiteral("3h"), QStringList() });
    ASSERT_EQ(started.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(started.errorName(), QStringLiteral("com.Vendane.Quillet.Error.NotSaved"));
    EXPECT_TRUE(started.errorMessage().contains(QStringLiteral("the disk is full")))
        << qPrintable(started.errorMessage());
    const QString id = started.arguments().value(1).toString();
    ASSERT_TRUE(registry.schedulers().contains(id));
    EXPECT_TRUE(registry.schedulers().at(id)->isRunning());

    const QDBusMessage postponed = call(QStringLiteral("Postpone"), { id, 60.0 });
    EXPECT_EQ(postponed.errorName(), QStringLiteral("com.Vendane.Quillet.Error.NotSaved"));
    EXPECT_EQ(postponed.arguments().value(1).toString(), id);
    // The postponement still took effect: 3 h plus 60 s from now.
    EXPECT_EQ(*registry.schedulers().at(id)->executeAt(), platform.now().addSecs(3 * 3600 + 60));
    // It never had a record: nothing is left to bring it back, and the stop is no failure.
    EXPECT_EQ(call(QStringLiteral("Stop"), { id }).type(), QDBusMessage::ReplyMessage);
    EXPECT_FALSE(registry.schedulers().contains(id));
}

} // namespace

#include "TimerAutomationTest.moc"
