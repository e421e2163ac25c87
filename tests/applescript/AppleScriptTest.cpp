/*
 * Tests for a small AppleScript dialect, driven by case tables. Each table entry becomes one
 * parameterised test named after its `name` field. The compile suites turn source into
 * `AppleScriptCommand` lists and flatten them with `render` so expected results read as text.
 * Other suites check syntax errors (number, message, place), formatting that must reach a fixed
 * point, and line-by-line colouring that carries a state from one line to the next. Execution
 * tests run scripts against `RecordingEnvironment`, which logs each call in order, to show what
 * runs, what stops a run and what never starts.
 */
#include "applescript/AppleScript.h"

#include "applescript/AppleScriptColoring.h"

#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using Command = AppleScriptCommand;

namespace {

// One line per command: "application: command", "-" outside any tell.
QStringList render(const std::vector<Command>& commands)
{
    // Builds one text line per command: the command's application, or "-" outside any tell, then
    // the command. Tables compare these lines instead of command structs, so a failure prints
    // readable text.
    QStringList lines;
    for (const Command& command : commands) {
        QString line = command.application.value_or(QStringLiteral("-")) + QStringLiteral(": ");
        switch (command.kind) {
        case Command::Kind::DoShellScript:
            line += QStringLiteral("do shell script ") + command.text;
            break;
        case Command::Kind::DisplayNotification:
            line += QStringLiteral("display notification ") + command.text;
            // Title and subtitle are optional and each gets its own separator, so a missing title
            // stays visible. For example, "y" with title "T" and subtitle "S" renders as "display
            // notification y / T // S", but a subtitle alone renders as "w // S".
            if (command.title)
                line += QStringLiteral(" / ") + *command.title;
            if (command.subtitle)
                line += QStringLiteral(" // ") + *command.subtitle;
            break;
        case Command::Kind::Delay:
            // `QString::number` writes the shortest form, so delay 2 renders as "2" and not "2.0".
            // The DelayAndShell case depends on this.
            line += QStringLiteral("delay ") + QString::number(command.seconds);
            break;
        case Command::Kind::Log:
            line += QStringLiteral("log ") + command.text;
            break;
        case Command::Kind::Power:
            // Power commands render with `powerActionName` alone and no verb before it. The
            // expected lines such as "System Events: shut down" depend on that name's text.
            line += powerActionName(command.powerAction);
            break;
        }
        lines << line;
    }
    return lines;
}

// One compile case: the source, and the lines `render` must produce for its commands, in order.
struct CompileCase
{
    const char* name;
    QString source;
    QStringList commands;
};

// gtest uses this `PrintTo` overload to print a parameter in failure output. Printing only the
// name avoids dumping the whole struct.
void PrintTo(const CompileCase& c, std::ostream* out)
{
    *out << c.name;
}

// Together the cases cover the cases cover keyword case and spacing, the `app` shorthand, and
// nested blocks that return to the outer application after `end`. In a "tell … to tell … to"
// chain, only the innermost application is recorded. Comments may sit between words, and markers
// inside strings are not comments. CR, LF and CRLF all end a line, and strings may span lines. In
// notifications, title and subtitle may come in either order.
const CompileCase compileCases[] = {
    { "Empty", QString(), {} },
    { "OnlyCommentsAndBlankLines", QStringLiteral("\n-- a\n\n# b\n(* c\n d *)\n\n"), {} },
    { "BuiltInCommand", QStringLiteral(R"(tell application "System Events" to shut down)"),
        { QStringLiteral("System Events: shut down") } },
    { "OddCaseAndSpacing", QStringLiteral("  TELL\tApplication  \"System Events\"   To Log   OUT  "),
        { QStringLiteral("System Events: log out") } },
    { "AppShorthand", QStringLiteral(R"(tell app "System Events" to sleep)"),
        { QStringLiteral("System Events: sleep") } },
    { "NestedBlocksAndBareEnd",
        QStringLiteral("tell application \"A\"\n  log \"in A\"\n  tell application \"B\"\n    restart\n  end "
                       "tell\n  sleep\nend\nshut down"),
        { QStringLiteral("A: log in A"), QStringLiteral("B: restart"), QStringLiteral("A: sleep"),
            QStringLiteral("-: shut down") } },
    { "TellChain", QStringLiteral(R"(tell application "A" to tell application "B" to log out)"),
        { QStringLiteral("B: log out") } },
    { "TellToInsideBlock",
        QStringLiteral("tell application \"A\"\ntell application \"B\" to sleep\nsleep\nend tell"),
        { QStringLiteral("B: sleep"), QStringLiteral("A: sleep") } },
    { "CommentsBetweenWords",
        QStringLiteral("tell (* x *) application \"System Events\" to shut (* (* nested *) *) down -- now\n"
                       "log \"a\" # trailing"),
        { QStringLiteral("System Events: shut down"), QStringLiteral("-: log a") } },
    { "CommentMarkersInsideStrings", QStringLiteral(R"(log "-- (* # not comments")"),
        { QStringLiteral("-: log -- (* # not comments") } },
    { "CrLfAndCrLineEnds", QStringLiteral("log \"a\"\r\nlog \"b\"\rlog \"c\""),
        { QStringLiteral("-: log a"), QStringLiteral("-: log b"), QStringLiteral("-: log c") } },
    { "StringEscapes", QStringLiteral(R"(log "q\" b\\ n\n t\t r\r")"),
        { QStringLiteral("-: log q\" b\\ n\n t\t r\r") } },
    { "StringSpansLines", QStringLiteral("log \"one\ntwo\""), { QStringLiteral("-: log one\ntwo") } },
    { "EmptyAndUnicodeStrings", QStringLiteral("log \"\"\nlog \"Grüße 🎉\""),
        { QStringLiteral("-: log "), QStringLiteral("-: log Grüße 🎉") } },
    { "Notifications",
        QStringLiteral("display notification \"Backup done\"\nDISPLAY NOTIFICATION \"x\" WITH TITLE \"T\"\n"
                       "display notification \"y\" with title \"T\" subtitle \"S\"\n"
                       "display notification \"z\" subtitle \"S\" with title \"T\"\n"
                       "display notification \"w\" subtitle \"S\""),
        { QStringLiteral("-: display notification Backup done"),
            QStringLiteral("-: display notification x / T"),
            QStringLiteral("-: display notification y / T // S"),
            QStringLiteral("-: display notification z / T // S"),
            QStringLiteral("-: display notification w // S") } },
    { "DelayAndShell", QStringLiteral("delay 2\ndelay 0.25\ndo shell script \"ls -l\""),
        { QStringLiteral("-: delay 2"), QStringLiteral("-: delay 0.25"),
            QStringLiteral("-: do shell script ls -l") } },
};

class AppleScriptCompiles : public testing::TestWithParam<CompileCase>
{ };

TEST_P(AppleScriptCompiles, ToTheseCommands)
{
    // Compiling keeps the commands on the script object, so `commands()` is read from `script` and
    // not from the returned value.
    AppleScript script(GetParam().source);
    const auto compiled = script.compile();
    // On failure the compile error's message is streamed, so the broken case shows why it did not
    // compile.
    ASSERT_TRUE(compiled) << compiled.error().message.toStdString();
    EXPECT_TRUE(script.isCompiled());
    EXPECT_THAT(render(script.commands()), ElementsAreArray(GetParam().commands));
}

// The editor replaces the text with the formatted source, so it has to mean the same and be stable.
TEST_P(AppleScriptCompiles, FormattedSourceIsStableAndMeansTheSame)
{
    // The source is compiled again from its own formatted text. That second compile must succeed,
    // give the same formatted text and produce equal command lists.
    AppleScript script(GetParam().source);
    ASSERT_TRUE(script.compile());
    AppleScript formatted(script.formattedSource());
    const auto compiled = formatted.compile();
    // The formatted text goes into the failure message as well, so output that no longer parses
    // can be seen.
    ASSERT_TRUE(compiled) << compiled.error().message.toStdString() << "\n"
                          << script.formattedSource().toStdString();
    EXPECT_EQ(formatted.formattedSource(), script.formattedSource());
    EXPECT_EQ(formatted.commands(), script.commands());
}

// Test names come from each case's `name`. Names must therefore be unique and use only letters,
// digits or underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Table, AppleScriptCompiles, testing::ValuesIn(compileCases),
    [](const auto& info) { return std::string(info.param.name); });

// One syntax-error case: the expected error number and message, plus where it points.
struct SyntaxErrorCase
{
    const char* name;
    QString source;
    int number;
    QString message;
    int offset; // -1: the end of the source
    int length;
    int line;
};

void PrintTo(const SyntaxErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

// Four hundred digit-ones form a number far beyond the range of a double. It is expected to fail
// with -2702, pointing at all 400 digits starting at offset 6.
const QString hugeNumber = QStringLiteral("1").repeated(400);

// Most cases expect -2741 for a wrong or missing token. Cases expecting -2739 cover text that
// cannot be split into tokens: an unknown escape, `&`, a lone `-`, or an emoji, which counts as
// one token of length 2 because it is a surrogate pair.
const SyntaxErrorCase syntaxErrorCases[] = {
    { "UnclosedBlock", QStringLiteral("tell application \"A\"\nlog \"x\"\n"), -2741,
        QStringLiteral("Expected “end tell” but found end of script."), -1, 0, 3 },
    { "EndWithoutBlock", QStringLiteral("log \"x\"\nend tell"), -2741,
        QStringLiteral("“end” closes no “tell” block."), 8, 3, 2 },
    { "EndTooOften", QStringLiteral("tell app \"A\"\nend\nend"), -2741,
        QStringLiteral("“end” closes no “tell” block."), 17, 3, 3 },
    { "EndOfSomethingElse", QStringLiteral("tell app \"A\"\nend if"), -2741,
        QStringLiteral("Expected end of line but found “if”."), 17, 2, 2 },
    { "TellWithoutCommand", QStringLiteral("tell application \"A\" to\nsleep"), -2741,
        QStringLiteral("Expected command but found end of line."), 23, 0, 1 },
    { "ChainedTellOpensNoBlock", QStringLiteral(R"(tell application "A" to tell application "B")"), -2741,
        QStringLiteral("Expected “to” but found end of script."), -1, 0, 1 },
    { "TargetWithoutApplication", QStringLiteral(R"(tell "A" to sleep)"), -2741,
        QStringLiteral("Expected “application” but found string."), 5, 3, 1 },
    { "ApplicationNameNotAString", QStringLiteral("tell application Finder"), -2741,
        QStringLiteral("Expected string but found “Finder”."), 17, 6, 1 },
    { "UnknownCommand", QStringLiteral("\r\n\r\nbeep"), -2741,
        QStringLiteral("Expected command but found “beep”."), 4, 4, 3 },
    { "IncompleteKeyword", QStringLiteral("shut up"), -2741,
        QStringLiteral("Expected “down” but found “up”."), 5, 2, 1 },
    { "KeywordSplitOverLines", QStringLiteral("do shell\nscript \"ls\""), -2741,
        QStringLiteral("Expected “script” but found end of line."), 8, 0, 1 },
    { "TwoStatementsOnALine", QStringLiteral(R"(log "a" log "b")"), -2741,
        QStringLiteral("Expected end of line but found “log”."), 8, 3, 1 },
    { "BlockCommentIsNoLineBreak", QStringLiteral("log \"a\" (* \n *) log \"b\""), -2741,
        QStringLiteral("Expected end of line but found “log”."), 16, 3, 2 },
    { "TitleWithoutWord", QStringLiteral(R"(display notification "a" with "b")"), -2741,
        QStringLiteral("Expected “title” but found string."), 30, 3, 1 },
    { "TitleTwice", QStringLiteral(R"(display notification "a" with title "b" with title "c")"), -2741,
        QStringLiteral("Expected end of line but found “with”."), 40, 4, 1 },
    { "LogNeedsAString", QStringLiteral("log 5"), -2741, QStringLiteral("Expected string but found “5”."), 4,
        1, 1 },
    { "DelayNeedsANumber", QStringLiteral("delay \"5\""), -2741,
        QStringLiteral("Expected number but found string."), 6, 3, 1 },
    { "NoExponents", QStringLiteral("delay 1e3"), -2741,
        QStringLiteral("Expected end of line but found “e3”."), 7, 2, 1 },
    { "NumberTooLarge", QStringLiteral("delay ") + hugeNumber, -2702,
        QStringLiteral("The number %1 is too large.").arg(hugeNumber), 6, 400, 1 },
    { "UnterminatedString", QStringLiteral("log \"abc\\\""), -2741,
        QStringLiteral("Expected “\"” but found end of script."), -1, 0, 1 },
    { "UnterminatedNestedComment", QStringLiteral("(* (* *)\nlog \"a\""), -2741,
        QStringLiteral("Expected “*)” but found end of script."), -1, 0, 2 },
    { "UnknownEscape", QStringLiteral(R"(log "a\q")"), -2739,
        QStringLiteral("Unknown escape sequence “\\q”."), 6, 2, 1 },
    { "UnknownCharacter", QStringLiteral("log \"a\" & \"b\""), -2739, QStringLiteral("Unknown token “&”."), 8,
        1, 1 },
    { "MinusIsNoComment", QStringLiteral("delay -1"), -2739, QStringLiteral("Unknown token “-”."), 6, 1, 1 },
    { "SurrogatePairIsOneToken", QStringLiteral("log 🎉"), -2739, QStringLiteral("Unknown token “🎉”."), 4, 2,
        1 },
};

class AppleScriptSyntaxErrors : public testing::TestWithParam<SyntaxErrorCase>
{ };

TEST_P(AppleScriptSyntaxErrors, AreReportedWithNumberAndPlace)
{
    const SyntaxErrorCase& c = GetParam();
    AppleScript script(c.source);
    const auto compiled = script.compile();
    ASSERT_FALSE(compiled);
    EXPECT_EQ(compiled.error().number, c.number);
    EXPECT_EQ(compiled.error().message, c.message);
    // A case offset of -1 is turned into the source length here. Errors found at the end of the
    // script are checked without counting characters by hand.
    EXPECT_EQ(compiled.error().offset, c.offset < 0 ? int(c.source.size()) : c.offset);
    EXPECT_EQ(compiled.error().length, c.length);
    EXPECT_EQ(compiled.error().line, c.line);
    EXPECT_FALSE(script.isCompiled());
    // A failed compile leaves the script uncompiled and its formatted source empty, so there is no
    // partial output.
    EXPECT_TRUE(script.formattedSource().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, AppleScriptSyntaxErrors, testing::ValuesIn(syntaxErrorCases),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase
{
    const char* name;
    QString source;
    QString formatted;
};

void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

// The cases expect keywords in lower case, `app` widened to `application`, bare `end` completed to
// `end tell`, and one tab per block level. Runs of blank lines shrink to one, and trailing blank
// lines go. Strings, numbers such as 007.50, comments and each line's own line ending stay as
// written.
const FormatCase formatCases[] = {
    { "Empty", QStringLiteral("\n\n"), QString() },
    { "Spacing", QStringLiteral("  tell   application\t\"System Events\"to shut    down   "),
        QStringLiteral("tell application \"System Events\" to shut down") },
    { "KeywordCaseButNotStringsOrComments",
        QStringLiteral("TELL APP \"SYSTEM events\" TO LOG OUT -- KEEP  This"),
        QStringLiteral("tell application \"SYSTEM events\" to log out -- KEEP  This") },
    { "IndentedBlocks",
        QStringLiteral(
            "tell application \"A\"\n  log \"a\"\n      tell application \"B\"\nsleep\n  end\nrestart\n    "
            "END TELL"),
        QStringLiteral("tell application \"A\"\n\tlog \"a\"\n\ttell application \"B\"\n\t\tsleep\n\tend "
                       "tell\n\trestart\nend tell") },
    { "BlankLineRunsCollapseAndEndsAreTrimmed", QStringLiteral("\n\n\nlog \"a\"\n\n\n   \n\nlog \"b\"\n\n\n"),
        QStringLiteral("log \"a\"\n\nlog \"b\"\n") },
    { "CommentLinesFollowTheIndentation",
        QStringLiteral("tell app \"A\"\n-- inside\n\n   (* block *)\nend\n# after"),
        QStringLiteral("tell application \"A\"\n\t-- inside\n\n\t(* block *)\nend tell\n# after") },
    { "MultiLineCommentKeptVerbatim", QStringLiteral("tell app \"A\"\n   (* one\n      two *) sleep\nend"),
        QStringLiteral("tell application \"A\"\n\t(* one\n      two *) sleep\nend tell") },
    { "BareEndGainsTellBeforeItsComment", QStringLiteral("tell app \"A\"\nend(* c *)"),
        QStringLiteral("tell application \"A\"\nend tell (* c *)") },
    { "StringsAndNumbersAsWritten", QStringLiteral("log  \"a\\\"b\\n\"\ndelay   007.50"),
        QStringLiteral("log \"a\\\"b\\n\"\ndelay 007.50") },
    { "LineEndsStayAsWritten", QStringLiteral("log \"a\"  \r\n\r\n\r\nlog \"b\"\rlog \"c\"\r\n"),
        QStringLiteral("log \"a\"\r\n\r\nlog \"b\"\rlog \"c\"\r\n") },
};

class AppleScriptFormatting : public testing::TestWithParam<FormatCase>
{ };

TEST_P(AppleScriptFormatting, NormalisesTheSource)
{
    AppleScript script(GetParam().source);
    ASSERT_TRUE(script.compile());
    EXPECT_EQ(script.formattedSource(), GetParam().formatted);

    // Formatting already formatted text must change nothing. The editor can then format again
    // without drift.
    AppleScript again(script.formattedSource());
    ASSERT_TRUE(again.compile());
    EXPECT_EQ(again.formattedSource(), GetParam().formatted);
}

INSTANTIATE_TEST_SUITE_P(Table, AppleScriptFormatting, testing::ValuesIn(formatCases),
    [](const auto& info) { return std::string(info.param.name); });

// One colouring case: a single line, the state carried in from the previous line, the styled
// ranges expected, and the state handed on.
struct ColoringCase
{
    const char* name;
    QString line;
    AppleScriptColoring::State before;
    std::vector<AppleScriptColoring::Range> ranges;
    AppleScriptColoring::State after;
};

void PrintTo(const ColoringCase& c, std::ostream* out)
{
    *out << c.name;
}

using Style = AppleScriptColoring::Style;

// Offsets count characters in the line. In the first case the quoted application name starts at 9
// and is 15 long including its quotes, and "-- note" starts at 25 and is 7 long. The middle cases
// chain together: an open string carries on, then a comment that opens, then nested comments that
// close again. Text that cannot be tokenised, such as "~", gets no range, and colouring goes on
// after it.
const ColoringCase coloringCases[] = {
    { "KeywordsApplicationNameAndComment", QStringLiteral("tell app \"System Events\" -- note"), 0,
        { { 0, 4, Style::Keyword }, { 5, 3, Style::Keyword }, { 9, 15, Style::ApplicationName },
            { 25, 7, Style::Comment } },
        0 },
    { "StringOpensOverTheLineEnd", QStringLiteral("log \"one"), 0,
        { { 0, 3, Style::Keyword }, { 4, 4, Style::String } }, 1 },
    { "StringClosesThenACommentOpens", QStringLiteral("two\" (* a"), 1,
        { { 0, 4, Style::String }, { 5, 4, Style::Comment } }, 2 },
    { "NestedCommentsCloseThenCode", QStringLiteral("(* b *) c *) log 2"), 2,
        { { 0, 12, Style::Comment }, { 13, 3, Style::Keyword }, { 17, 1, Style::Number } }, 0 },
    { "TypingMistakesColourWhatTheyCan", QStringLiteral("log \"a\\q\" ~ sleep"), 0,
        { { 0, 3, Style::Keyword }, { 4, 5, Style::String }, { 12, 5, Style::Keyword } }, 0 },
};

class AppleScriptColorings : public testing::TestWithParam<ColoringCase>
{ };

TEST_P(AppleScriptColorings, ColourEachLineFromWhereThePreviousOneEnded)
{
    AppleScriptColoring::State state = GetParam().before;
    // `line` reads `state` as the starting point and overwrites it with the state for the next
    // line.
    const auto ranges = AppleScriptColoring::line(GetParam().line, &state);
    // Ranges become tuples with the style as an int, so a mismatch prints plain numbers.
    std::vector<std::tuple<int, int, int>> got;
    for (const auto& range : ranges)
        got.emplace_back(range.offset, range.length, int(range.style));
    std::vector<std::tuple<int, int, int>> expected;
    for (const auto& range : GetParam().ranges)
        expected.emplace_back(range.offset, range.length, int(range.style));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(state, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Table, AppleScriptColorings, testing::ValuesIn(coloringCases),
    [](const auto& info) { return std::string(info.param.name); });

// Records what a script does, in order.
class RecordingEnvironment final : public AppleScriptEnvironment
{
public:
    void performPowerAction(PowerAction action) override
    {
        calls << QStringLiteral("power ") + powerActionName(action);
    }
    Expected<QString, AppleScriptRunError> runShell(const QString& command) override
    {
        calls << QStringLiteral("shell ") + command;
        // When `shellError` is set, every shell command fails with it. Otherwise each returns the
        // same fixed output.
        if (shellError)
            return unexpected(*shellError);
        return QStringLiteral("output");
    }
    void displayNotification(const QString& text, const QString& title, const QString& subtitle) override
    {
        // A missing title or subtitle arrives as an empty string and prints as "[]".
        calls << QStringLiteral("notify %1 [%2] [%3]").arg(text, title, subtitle);
    }
    void delay(double seconds) override { calls << QStringLiteral("delay ") + QString::number(seconds); }
    void log(const QString& text) override { calls << QStringLiteral("log ") + text; }

    QStringList calls;
    std::optional<AppleScriptRunError> shellError;
};

struct PowerCase
{
    QString source;
    PowerAction action;
};

class AppleScriptSystemEvents : public testing::TestWithParam<PowerCase>
{ };

TEST_P(AppleScriptSystemEvents, PerformsThePowerAction)
{
    RecordingEnvironment environment;
    AppleScript script(GetParam().source);
    // `execute` compiles by itself, so the script is never compiled separately first.
    EXPECT_TRUE(script.execute(environment));
    // Exactly one call is expected: the power action, with nothing before or after it.
    EXPECT_THAT(
        environment.calls, ElementsAre(QStringLiteral("power ") + powerActionName(GetParam().action)));
}

// The last case shows that both the application name and the command keyword match regardless of
// case inside a block.
INSTANTIATE_TEST_SUITE_P(Commands, AppleScriptSystemEvents,
    testing::Values(PowerCase { QStringLiteral(R"(tell application "System Events" to shut down)"),
                        PowerAction::ShutDown },
        PowerCase { QStringLiteral(R"(tell application "System Events" to restart)"), PowerAction::Restart },
        PowerCase { QStringLiteral(R"(tell application "System Events" to sleep)"), PowerAction::Sleep },
        PowerCase { QStringLiteral(R"(tell application "System Events" to log out)"), PowerAction::LogOut },
        PowerCase {
            QStringLiteral(R"(tell application "System Events" to hibernate)"), PowerAction::Hibernate },
        PowerCase {
            QStringLiteral(R"(tell application "System Events" to hybrid sleep)"), PowerAction::HybridSleep },
        PowerCase {
            QStringLiteral(R"(tell application "System Events" to lock screen)"), PowerAction::LockScreen },
        PowerCase {
            QStringLiteral("tell app \"system events\"\n\tRESTART\nend tell"), PowerAction::Restart }));

TEST(AppleScriptExecution, PowerCommandsElsewhereAreNotUnderstoodAndStopTheRun)
{
    // Each case logs once, then sends a power command somewhere other than System Events. The
    // innermost application decides, so an outer System Events tell does not help the inner Finder
    // tell.
    const struct
    {
        QString source;
        QString message;
    } cases[] = {
        { QStringLiteral("log \"before\"\ntell application \"Finder\" to restart\nlog \"after\""),
            QStringLiteral("Finder doesn't understand the “restart” message.") },
        { QStringLiteral("log \"before\"\ntell app \"System Events\" to tell app \"Finder\" to log out"),
            QStringLiteral("Finder doesn't understand the “log out” message.") },
        { QStringLiteral("log \"before\"\nshut down"),
            QStringLiteral("The script doesn't understand the “shut down” message.") },
    };
    for (const auto& c : cases) {
        RecordingEnvironment environment;
        AppleScript script(c.source);
        const auto ran = script.execute(environment);
        ASSERT_FALSE(ran) << c.source.toStdString();
        // -1708 means a message that was not understood. Without any tell, the message names "The
        // script" instead of an application.
        EXPECT_EQ(ran.error().number, -1708);
        EXPECT_EQ(ran.error().message, c.message);
        // Only the first log has run. The run stops at the failing command, and the later log
        // never happens.
        EXPECT_THAT(environment.calls, ElementsAre(QStringLiteral("log before")));
    }
}

TEST(AppleScriptExecution, RunsEachCommandInOrder)
{
    RecordingEnvironment environment;
    // Shell, notification, delay and log commands run even inside a Finder tell, because only
    // power commands depend on the application. Escaped quotes in the shell string reach the
    // environment as plain quotes.
    AppleScript script(
        QStringLiteral("tell application \"Finder\"\n"
                       "\tdo shell script \"touch \\\"$HOME/x\\\"\"\n"
                       "\tdisplay notification \"Done\"\n"
                       "\tdisplay notification \"Done\" with title \"Backup\" subtitle \"Home\"\n"
                       "\tdelay 1.5\n"
                       "\tlog \"finished\"\n"
                       "end tell"));
    EXPECT_TRUE(script.execute(environment));
    EXPECT_THAT(environment.calls,
        ElementsAre(QStringLiteral("shell touch \"$HOME/x\""), QStringLiteral("notify Done [] []"),
            QStringLiteral("notify Done [Backup] [Home]"), QStringLiteral("delay 1.5"),
            QStringLiteral("log finished")));
}

TEST(AppleScriptExecution, FailingShellCommandStopsTheRunWithItsError)
{
    RecordingEnvironment environment;
    // Gives every shell call a failure with its own message and number 2.
    environment.shellError = AppleScriptRunError { QStringLiteral("ls: cannot access 'x'"), 2 };
    AppleScript script(QStringLiteral("do shell script \"ls x\"\nlog \"after\""));
    const auto ran = script.execute(environment);
    ASSERT_FALSE(ran);
    // The shell's message and number come back unchanged as the run's error.
    EXPECT_EQ(ran.error().message, QStringLiteral("ls: cannot access 'x'"));
    EXPECT_EQ(ran.error().number, 2);
    // The log after the failing shell command is never reached.
    EXPECT_THAT(environment.calls, ElementsAre(QStringLiteral("shell ls x")));
}

TEST(AppleScriptExecution, CompilesFirstAndRunsNothingOnASyntaxError)
{
    RecordingEnvironment environment;
    // The second line lacks "down", so the whole script fails to compile.
    AppleScript script(QStringLiteral("log \"a\"\ntell application \"System Events\" to shut"));
    const auto ran = script.execute(environment);
    ASSERT_FALSE(ran);
    EXPECT_EQ(ran.error().number, -2741);
    EXPECT_EQ(ran.error().message, QStringLiteral("Expected “down” but found end of script."));
    EXPECT_TRUE(environment.calls.isEmpty());
}

} // namespace
