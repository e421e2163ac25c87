/*
 * Turns quillet's command-line words into calls on the automation client. Results go to the out
 * stream and reasons to the err stream, and each call returns Done, Refused or Usage as the exit
 * status. isCommand decides whether the arguments are a command at all. run then dispatches the
 * first word to list, stop, postpone, preset or startTimer, which handles action verbs and run.
 * Argument forms are checked locally before the client's launch, so a typing error never starts
 * Quillet. list, stop and postpone query timers only while the client reports Quillet running, and
 * they never launch it.
 */
#include "app/CommandLine.h"

#include "app/TimerArguments.h"
#include "platform/ActionKinds.h"
#include "platform/Bundle.h"
#include "platform/DateComponentsFormatter.h"
#include "platform/ProcessWatcher.h"
#include "platform/TimerAutomationClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// All strings are looked up under the single translation context "CommandLine".
QString tr(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// What the table shows of an id: enough to tell timers apart, and to type.
constexpr int idPrefixLength = 8;

// The verbs besides those of the action kinds.
const QStringList verbs = { QStringLiteral("run"), QStringLiteral("list"), QStringLiteral("stop"),
    QStringLiteral("postpone"), QStringLiteral("preset") };

// Maps a verb to its action kind's case name; the result is empty when no action kind has that
// verb, as for "run", whose action startTimer builds itself.
QString actionOfVerb(const QString& verb)
{
    const ActionKind* kind = ActionKinds::withVerb(verb);
    return kind ? QLatin1String(kind->caseName) : QString();
}

// The program a ProgramEnd timer waits for, which its days name: its name and PID.
std::optional<std::pair<QString, qint64>> programOf(const AutomationTimer& timer)
{
    // Only a ProgramEnd timer with exactly two day entries names a program; ["editor","4242"]
    // gives ("editor", 4242), and a second entry that is not a number gives PID 0.
    if (timer.mode != QLatin1String("ProgramEnd") || timer.days.size() != 2)
        return std::nullopt;
    return std::pair(timer.days[0], timer.days[1].toLongLong());
}

QString actionLabel(const QString& action)
{
    // "Script:" is seven characters, so "Script:abcdef1234" shows as "script abcdef12"; any other
    // action passes through unchanged.
    return action.startsWith(QLatin1String("Script:"))
        ? QCoreApplication::translate("CommandLine", "script %1").arg(action.mid(7, idPrefixLength))
        : action;
}

} // namespace

bool CommandLine::isCommand(const QStringList& arguments)
{
    // arguments[0] is the program itself, so a command needs at least one more word.
    if (arguments.size() < 2)
        return false;
    const QString& first = arguments[1];
    if (first == QLatin1String("--help") || first == QLatin1String("-h")
        || first == QLatin1String("--version") || first == QLatin1String("-v"))
        return true;
    // Other options and quillet: URLs belong to the application. Every other first word counts as
    // a command, even an unknown one, so that run reports it as a usage error.
    return !first.startsWith(QLatin1Char('-')) && !first.startsWith(QLatin1String("quillet:"));
}

CommandLine::CommandLine(
    TimerAutomationClient& client, QTextStream& out, QTextStream& err, ProcessWatcher& processes)
    : m_client(client)
    , m_out(out)
    , m_err(err)
    , m_processes(processes)
{ }

QString CommandLine::usage()
{
    return tr("Usage: quillet [COMMAND]\n"
              "Without a command Quillet starts, or shows the running one.\n"
              "\n"
              "Timers (Quillet is started without a window when it does not run):\n"
              "  quillet ACTION in LENGTH            once, after LENGTH (90, 45m, 1h30m, 01:30:00)\n"
              "  quillet ACTION at TIME              once, at the clock time TIME (23:00, 23:00:00)\n"
              "  quillet ACTION every LENGTH         again and again, every LENGTH\n"
              "  quillet ACTION daily TIME [DAYS]    at TIME on DAYS (mon,tue, mon-fri, weekdays,\n"
              "                                      weekend; every day when left out)\n"
              "  quillet ACTION when PID|NAME ends   once, when that program has ended (NAME: one of\n"
              "                                      your programs), after the warning\n"
              "  ACTION is sleep, shutdown, restart, logout, hibernate, hybrid-sleep, lock, or\n"
              "  run SCRIPT (a file of the scripts folder); hibernate and hybrid-sleep only where\n"
              "  the computer supports them\n"
              "\n"
              "  quillet list [--json]               the timers: id, action, mode, time left\n"
              "  quillet stop ID|all                 stops a running timer (ID or its beginning), or all\n"
              "  quillet postpone ID LENGTH          moves a running timer's run LENGTH later\n"
              "  quillet preset [NAME]               starts a preset by name or id; lists them without NAME\n"
              "\n"
              "Options:\n"
              "  --background    starts Quillet without a window\n"
              "  --new-timer MODE  opens a new timer window of MODE (relative, repeat, absolute, daily,\n"
              "                    programend)\n"
              "  -h, --help      shows this text\n"
              "  -v, --version   shows Quillet's version\n"
              "\n"
              "A started timer's id goes to standard output, even when it runs but could not be saved.\n"
              "Exit status: 0 done, 1 refused or not saved (the reason goes to standard error), 2 usage\n"
              "error.\n");
}

int CommandLine::refused(const QString& reason)
{
    m_err << "quillet: " << reason << Qt::endl;
    return Refused;
}

int CommandLine::refused(const AutomationError& error)
{
    // Done but not saved: the timer runs all the same, and a script needs its id to stop it.
    if (error.kind == AutomationError::Kind::NotSaved && !error.timerId.isEmpty())
        m_out << error.timerId << Qt::endl;
    return refused(error.message);
}

int CommandLine::usageError(const QString& reason)
{
    // A usage error adds a pointer to the help text, which a refusal does not.
    m_err << "quillet: " << reason << Qt::endl << tr("Try 'quillet --help'.") << Qt::endl;
    return Usage;
}

int CommandLine::run(const QStringList& arguments)
{
    // With no words the verb is empty; it fails the check below and ends as a usage error.
    const QStringList words = arguments.mid(1);
    const QString verb = words.value(0);
    if (verb == QLatin1String("--help") || verb == QLatin1String("-h")) {
        m_out << usage();
        return Done;
    }
    if (verb == QLatin1String("--version") || verb == QLatin1String("-v")) {
        m_out << Bundle::name() << ' ' << Bundle::version() << Qt::endl;
        return Done;
    }
    // Only the fixed verbs and the action kinds' verbs pass, and every other word is rejected
    // before any client call.
    if (!verbs.contains(verb) && !ActionKinds::withVerb(verb))
        return usageError(tr("%1 is not a command").arg(TimerArguments::quoted(verb)));
    if (verb == QLatin1String("list"))
        return list(words.mid(1));
    if (verb == QLatin1String("stop"))
        return stop(words.mid(1));
    if (verb == QLatin1String("postpone"))
        return postpone(words.mid(1));
    if (verb == QLatin1String("preset"))
        return preset(words.mid(1));
    // What remains is "run" or an action verb, and both start a timer.
    return startTimer(words);
}

int CommandLine::startTimer(const QStringList& words)
{
    QString action = actionOfVerb(words[0]);
    QStringList rest = words.mid(1);
    if (words[0] == QLatin1String("run")) {
        if (rest.isEmpty())
            return usageError(tr("run needs a script's file name"));
        // Removing the script name leaves rest shaped as for any action: "run backup.sh in 45m"
        // gives the action "Script:backup.sh" and rest ["in","45m"].
        action = QStringLiteral("Script:") + rest.takeFirst();
    }
    const QString how = rest.value(0);
    QString mode;
    if (how == QLatin1String("in"))
        mode = QStringLiteral("Relative");
    else if (how == QLatin1String("at"))
        mode = QStringLiteral("Absolute");
    else if (how == QLatin1String("every"))
        mode = QStringLiteral("Repeat");
    else if (how == QLatin1String("daily"))
        mode = QStringLiteral("Daily");
    else if (how == QLatin1String("when"))
        return startProgramEndTimer(action, rest.mid(1));
    else
        return usageError(
            tr("say when: in LENGTH, at TIME, every LENGTH, daily TIME [DAYS] or when PID|NAME ends"));
    // rest still holds the "how" word, so "daily" accepts a time plus one optional day list (three
    // words), and the other modes accept exactly two words; ["in","45m","x"] is refused.
    const int most = mode == QLatin1String("Daily") ? 3 : 2;
    if (rest.size() < 2 || rest.size() > most)
        return usageError(tr("%1 takes %2")
                              .arg(how,
                                  mode == QLatin1String("Daily")   ? tr("a time and a day list")
                                      : how == QLatin1String("at") ? tr("a clock time")
                                                                   : tr("a length")));
    // The time or length goes to the client as typed; the parsed values below serve only to refuse
    // bad input early.
    const QString when = rest[1];
    const QStringList days = rest.mid(2);

    // Checked here too, so that a typing error does not start Quillet.
    if (mode == QLatin1String("Relative") || mode == QLatin1String("Repeat")) {
        if (auto length = TimerArguments::length(when); !length)
            return refused(length.error());
    } else if (auto time = TimerArguments::clockTime(when); !time) {
        return refused(time.error());
    }
    for (const QString& list : days) {
        if (auto parsed = TimerArguments::days(list); !parsed)
            return refused(parsed.error());
    }
    if (auto launched = m_client.launch(); !launched)
        return refused(launched.error().message);
    // The AutomationError overload of refused prints the id of a timer that runs but was not
    // saved.
    auto id = m_client.start(mode, action, when, days);
    if (!id)
        return refused(id.error());
    m_out << *id << Qt::endl;
    return Done;
}

int CommandLine::startProgramEndTimer(const QString& action, const QStringList& words)
{
    // The form must be exactly a PID or name followed by "ends".
    if (words.size() != 2 || words[1] != QLatin1String("ends"))
        return usageError(tr("when takes a program's PID or name, and ends"));
    const QString& program = words[0];
    bool isPid = false;
    // A word that parses as an integer is always taken as a PID, never as a program name.
    const qint64 pid = program.toLongLong(&isPid);
    QString when;
    if (isPid) {
        // Checked here too, so that a typing error does not start Quillet.
        if (pid <= 0 || !m_processes.process(pid))
            return refused(tr("no program runs with the PID %1").arg(TimerArguments::quoted(program)));
        when = QString::number(pid);
    } else {
        QStringList pids;
        // Names are compared exactly, case included, and only against the user's own processes.
        for (const ProcessInfo& process : m_processes.userProcesses()) {
            if (process.name == program)
                pids << QString::number(process.identity.pid);
        }
        if (pids.isEmpty())
            return refused(tr("none of your programs is named %1").arg(TimerArguments::quoted(program)));
        // Several matches are refused with their PIDs listed, so the user can repeat the command
        // with one of them.
        if (pids.size() > 1)
            return refused(tr("%1 of your programs are named %2 (PIDs %3); give the PID of one")
                               .arg(pids.size())
                               .arg(TimerArguments::quoted(program), pids.join(QStringLiteral(", "))));
        when = pids.first();
    }
    if (auto launched = m_client.launch(); !launched)
        return refused(launched.error().message);
    // A ProgramEnd timer carries the PID as its time and has no days.
    auto id = m_client.start(QStringLiteral("ProgramEnd"), action, when, {});
    if (!id)
        return refused(id.error().message);
    m_out << *id << Qt::endl;
    return Done;
}

int CommandLine::list(const QStringList& words)
{
    // JSON output is chosen only when the sole word is exactly "--json"; anything else is a usage
    // error.
    const bool json = words == QStringList { QStringLiteral("--json") };
    if (!words.isEmpty() && !json)
        return usageError(tr("list takes only --json"));
    std::vector<AutomationTimer> timers;
    // When Quillet is not running, the list stays empty: the header alone, or [] in JSON, with
    // status Done and no launch.
    if (m_client.isRunning()) {
        auto listed = m_client.list();
        if (!listed)
            return refused(listed.error().message);
        timers = std::move(listed).value();
    }
    // Running timers first, the next to act on top.
    std::stable_sort(timers.begin(), timers.end(), [](const AutomationTimer& a, const AutomationTimer& b) {
        const bool aRuns = a.state == QLatin1String("running");
        const bool bRuns = b.state == QLatin1String("running");
        if (aRuns != bRuns)
            return aRuns;
        return a.executeAt < b.executeAt;
    });
    if (json) {
        QJsonArray array;
        for (const AutomationTimer& timer : timers) {
            QJsonObject object { { QStringLiteral("id"), timer.id }, { QStringLiteral("mode"), timer.mode },
                { QStringLiteral("action"), timer.action }, { QStringLiteral("state"), timer.state },
                { QStringLiteral("startedAt"), timer.startedAt },
                { QStringLiteral("executeAt"), timer.executeAt }, { QStringLiteral("length"), timer.length },
                { QStringLiteral("days"), QJsonArray::fromStringList(timer.days) },
                { QStringLiteral("scriptName"), timer.scriptName } };
            // For ProgramEnd timers the days hold the program, so the JSON empties days and adds a
            // program object with name and pid.
            if (const std::optional<std::pair<QString, qint64>> program = programOf(timer)) {
                object.insert(QStringLiteral("days"), QJsonArray());
                object.insert(QStringLiteral("program"),
                    QJsonObject { { QStringLiteral("name"), program->first },
                        { QStringLiteral("pid"), program->second } });
            }
            array.append(object);
        }
        m_out << QJsonDocument(array).toJson(QJsonDocument::Compact) << Qt::endl;
        return Done;
    }
    const auto row = [&](const QString& id, const QString& action, const QString& mode, const QString& left) {
        // Columns are padded to 10, 16 and 12 characters; leftJustified never truncates, so a
        // longer value shifts the columns after it.
        m_out << id.leftJustified(idPrefixLength + 2) << action.leftJustified(16) << mode.leftJustified(12)
              << left << Qt::endl;
    };
    row(tr("ID"), tr("ACTION"), tr("MODE"), tr("TIME LEFT"));
    // Read once, so every row measures its time left from the same moment.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const AutomationTimer& timer : timers) {
        const bool running = timer.state == QLatin1String("running");
        QString left = tr("idle");
        // Time already past is clamped to zero: executeAt five seconds ago shows a zero duration.
        if (running && timer.executeAt)
            left = DateComponentsFormatter::durationText(double(std::max<qint64>(0, timer.executeAt - now)));
        else if (const std::optional<std::pair<QString, qint64>> program = programOf(timer);
                 running && program)
            left = tr("when %1 (%2) ends").arg(program->first).arg(program->second);
        // The action column shows "-" for no action, the script's name when known, and otherwise
        // the short label.
        row(timer.id.left(idPrefixLength),
            timer.action.isEmpty()           ? tr("-")
                : timer.scriptName.isEmpty() ? actionLabel(timer.action)
                                             : timer.scriptName,
            timer.mode, left);
    }
    return Done;
}

// status is written only on failure, so callers set it to Done beforehand.
std::optional<QString> CommandLine::timerId(const QString& prefix, int& status)
{
    std::vector<AutomationTimer> timers;
    if (m_client.isRunning()) {
        auto listed = m_client.list();
        if (!listed) {
            status = refused(listed.error().message);
            return std::nullopt;
        }
        timers = std::move(listed).value();
    }
    QStringList matches;
    for (const AutomationTimer& timer : timers) {
        // Matching is a case-insensitive prefix test, so "ab" finds "AB12…"; an empty prefix
        // matches nothing.
        if (!prefix.isEmpty() && timer.id.startsWith(prefix, Qt::CaseInsensitive))
            matches << timer.id;
    }
    // Exactly one match is needed; none or several are refused with the count.
    if (matches.size() == 1)
        return matches.first();
    status = refused(matches.isEmpty()
            ? tr("no timer has an id that begins with %1").arg(TimerArguments::quoted(prefix))
            : tr("%1 is the beginning of %2 timers' ids; give more of it")
                  .arg(TimerArguments::quoted(prefix))
                  .arg(matches.size()));
    return std::nullopt;
}

int CommandLine::stop(const QStringList& words)
{
    if (words.size() != 1)
        return usageError(tr("stop takes a timer's id, or all"));
    if (words[0] == QLatin1String("all")) {
        // With Quillet not running there is nothing to stop, so "all" succeeds without launching
        // it.
        if (!m_client.isRunning())
            return Done;
        auto stopped = m_client.stopAll();
        return stopped ? int(Done) : refused(stopped.error());
    }
    int status = Done;
    const std::optional<QString> id = timerId(words[0], status);
    if (!id)
        return status;
    auto stopped = m_client.stop(*id);
    return stopped ? int(Done) : refused(stopped.error());
}

int CommandLine::postpone(const QStringList& words)
{
    if (words.size() != 2)
        return usageError(tr("postpone takes a timer's id and a length"));
    // The length is checked before the timer lookup, so a bad length is refused without querying
    // Quillet.
    auto length = TimerArguments::length(words[1]);
    if (!length)
        return refused(length.error());
    int status = Done;
    const std::optional<QString> id = timerId(words[0], status);
    if (!id)
        return status;
    auto postponed = m_client.postpone(*id, *length);
    if (!postponed)
        return refused(postponed.error());
    m_out << *postponed << Qt::endl;
    return Done;
}

int CommandLine::preset(const QStringList& words)
{
    if (words.size() > 1)
        return usageError(tr("preset takes one name or id"));
    // Unlike list and stop, preset launches Quillet even just to list the presets.
    if (auto launched = m_client.launch(); !launched)
        return refused(launched.error().message);
    auto presets = m_client.presets();
    if (!presets)
        return refused(presets.error().message);
    if (words.isEmpty()) {
        // Each preset shows its short id, its padded name and its length as duration text.
        for (const AutomationPreset& preset : *presets)
            m_out << preset.id.left(idPrefixLength) << "  " << preset.name.leftJustified(16)
                  << DateComponentsFormatter::durationText(preset.length) << Qt::endl;
        return Done;
    }
    const QString& wanted = words[0];
    QStringList matches;
    for (const AutomationPreset& preset : *presets) {
        // A preset matches by its whole name or by the beginning of its id, both case-insensitive;
        // one matching both ways is counted once, but a name of one preset and an id prefix of
        // another make the word ambiguous.
        if (preset.name.compare(wanted, Qt::CaseInsensitive) == 0
            || preset.id.startsWith(wanted, Qt::CaseInsensitive))
            matches << preset.id;
    }
    if (matches.isEmpty())
        return refused(tr("no preset is named %1").arg(TimerArguments::quoted(wanted)));
    if (matches.size() > 1)
        return refused(tr("%1 presets match %2; give the id of one (quillet preset lists them)")
                           .arg(matches.size())
                           .arg(TimerArguments::quoted(wanted)));
    // The single match's full id starts the preset, and a NotSaved error still prints the new
    // timer's id.
    auto id = m_client.startPreset(matches.first());
    if (!id)
        return refused(id.error());
    m_out << *id << Qt::endl;
    return Done;
}
