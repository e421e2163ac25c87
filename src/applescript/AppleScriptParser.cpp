/*
 * Turns the tokens of a lexed script into a flat list of commands. run reads one statement per
 * line, skipping blank lines, and demands a line end after each one. statement handles tell blocks
 * and one-line tells, and command reads one command for the application in force. Open tell blocks
 * live in m_blocks: a block-opening tell pushes one and end pops it, and any block still open at
 * the end is an error. Each failing step records its error in m_error before returning false, and
 * run hands back that first error.
 */
#include "applescript/AppleScriptParser.h"

#include "platform/ActionKinds.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using Kind = AppleScriptToken::Kind;

QString quoted(const char* word)
{
    return QStringLiteral("“%1”").arg(QLatin1String(word));
}

// Strings are described by kind, not by their contents; line ends and the script's end are
// described by name; anything else by its text in quotes.
QString describe(const AppleScriptToken& token)
{
    switch (token.kind) {
    case Kind::String:
        return QCoreApplication::translate("AppleScript", "string");
    case Kind::Newline:
        return QCoreApplication::translate("AppleScript", "end of line");
    case Kind::End:
        return QCoreApplication::translate("AppleScript", "end of script");
    default:
        return QStringLiteral("“%1”").arg(token.text);
    }
}

class Parser
{
public:
    // Comments are dropped here, which lets a keyword's words be split by comments. The pointers
    // refer into tokens, which must outlive the Parser. An End token is appended when missing, so
    // peek always has one to stop at.
    explicit Parser(const std::vector<AppleScriptToken>& tokens)
    {
        for (const AppleScriptToken& token : tokens) {
            if (!token.isComment())
                m_tokens.push_back(&token);
        }
        if (m_tokens.empty() || m_tokens.back()->kind != Kind::End)
            m_tokens.push_back(&m_end);
    }

    Expected<AppleScriptProgram, AppleScriptSyntaxError> run()
    {
        for (;;) {
            while (peek().kind == Kind::Newline)
                take();
            if (peek().kind == Kind::End) {
                // Reaching the end with a block still open fails with a message expecting “end
                // tell” but finding the end of the script.
                if (!m_blocks.empty()) {
                    fail(QStringLiteral("“end tell”"));
                    break;
                }
                return std::move(m_program);
            }
            if (!statement())
                break;
            // Anything left on the line after a statement, such as a second "with title", fails as
            // expecting the end of a line.
            if (!atLineEnd()) {
                fail(QCoreApplication::translate("AppleScript", "end of line"));
                break;
            }
        }
        return unexpected(*m_error);
    }

private:
    const AppleScriptToken& peek() const { return *m_tokens[m_pos]; }
    // take never moves past End, so peek stays in range however often a failing path calls it.
    const AppleScriptToken& take()
    {
        const AppleScriptToken& token = peek();
        if (token.kind != Kind::End)
            ++m_pos;
        return token;
    }
    bool at(const char* word) const { return peek().isWord(QLatin1String(word)); }
    bool atLineEnd() const { return peek().kind == Kind::Newline || peek().kind == Kind::End; }

    bool fail(const QString& expected)
    {
        const AppleScriptToken& found = peek();
        // Errors found at a line end or at the script's end get length 0.
        const bool atEnd = found.kind == Kind::Newline || found.kind == Kind::End;
        m_error
            = AppleScriptSyntaxError { QCoreApplication::translate("AppleScript", "Expected %1 but found %2.")
                                           .arg(expected, describe(found)),
                  AppleScriptErrorNumber::ExpectedButFound, found.offset, atEnd ? 0 : found.length };
        return false;
    }

    bool expect(const char* word)
    {
        if (!at(word))
            return fail(quoted(word));
        take();
        return true;
    }

    bool expectString(QString* value)
    {
        if (peek().kind != Kind::String)
            return fail(QCoreApplication::translate("AppleScript", "string"));
        *value = take().value;
        return true;
    }

    bool target(QString* application)
    {
        if (!at("application") && !at("app"))
            return fail(quoted("application"));
        take();
        return expectString(application);
    }

    bool statement()
    {
        // end pops only the innermost block. An optional "tell" may follow it, and run rejects any
        // other word after that.
        if (at("end")) {
            if (m_blocks.empty()) {
                const AppleScriptToken& end = peek();
                m_error = AppleScriptSyntaxError { QCoreApplication::translate(
                                                       "AppleScript", "“end” closes no “tell” block."),
                    AppleScriptErrorNumber::ExpectedButFound, end.offset, end.length };
                return false;
            }
            take();
            if (at("tell"))
                take();
            m_blocks.pop_back();
            return true;
        }
        if (!at("tell"))
            return command(m_blocks.empty() ? std::nullopt : std::optional(m_blocks.back()));

        take();
        QString application;
        if (!target(&application))
            return false;
        // A target followed by the line end opens a block; the commands up to its "end" are told
        // to that application.
        if (atLineEnd()) {
            m_blocks.push_back(application);
            return true;
        }
        if (!expect("to"))
            return false;
        // Each further "tell … to" replaces the application, so the innermost one wins: `tell app
        // "A" to tell app "B" to log "x"` tells log to "B". The open blocks are not consulted
        // here.
        while (at("tell")) {
            take();
            if (!target(&application) || !expect("to"))
                return false;
        }
        return command(application);
    }

    bool command(std::optional<QString> application)
    {
        AppleScriptCommand command;
        command.application = std::move(application);
        // Built-in command words are tried first, so "log out" becomes a power command before
        // "log" STRING is tried. A bare "log" does not match all of "log out" and falls through to
        // the log branch.
        if (builtInCommand(&command)) {
            // taken
        } else if (at("do")) {
            take();
            command.kind = AppleScriptCommand::Kind::DoShellScript;
            if (!expect("shell") || !expect("script") || !expectString(&command.text))
                return false;
        } else if (at("display")) {
            take();
            command.kind = AppleScriptCommand::Kind::DisplayNotification;
            if (!expect("notification") || !expectString(&command.text))
                return false;
            // Each parameter at most once, in either order.
            while ((at("with") && !command.title) || (at("subtitle") && !command.subtitle)) {
                QString value;
                const bool title = take().isWord(QLatin1String("with"));
                if ((title && !expect("title")) || !expectString(&value))
                    return false;
                (title ? command.title : command.subtitle) = value;
            }
        } else if (at("delay")) {
            take();
            command.kind = AppleScriptCommand::Kind::Delay;
            if (peek().kind != Kind::Number)
                return fail(QCoreApplication::translate("AppleScript", "number"));
            const AppleScriptToken& number = take();
            bool ok = false;
            // The value comes from the token's digits. A digit run too long for a finite double
            // fails as NumberTooLarge, pointing at the number.
            command.seconds = number.text.toDouble(&ok);
            if (!ok || !std::isfinite(command.seconds)) {
                m_error = AppleScriptSyntaxError { QCoreApplication::translate(
                                                       "AppleScript", "The number %1 is too large.")
                                                       .arg(number.text),
                    AppleScriptErrorNumber::NumberTooLarge, number.offset, number.length };
                return false;
            }
        } else if (at("log")) {
            take();
            command.kind = AppleScriptCommand::Kind::Log;
            if (!expectString(&command.text))
                return false;
        } else {
            // A partly written power command reports its missing word; anything else fails as
            // expecting a command.
            if (!failInBuiltInCommand())
                fail(QCoreApplication::translate("AppleScript", "command"));
            return false;
        }
        m_program.commands.push_back(std::move(command));
        return true;
    }

    // How many words of a built-in kind's command words stand here, one after another.
    size_t builtInWordsHere(const QStringList& words) const
    {
        size_t matched = 0;
        // Counting stops at the first word that differs or at the end of the token list. Comments
        // are already gone, but a Newline token differs from every word, so command words cannot
        // span lines.
        while (matched < size_t(words.size()) && m_pos + matched < m_tokens.size()
            && m_tokens[m_pos + matched]->isWord(QLatin1String(words[qsizetype(matched)].toLatin1())))
            ++matched;
        return matched;
    }

    // The command words of a built-in kind ("shut down", "log out", …) tell System Events to do it.
    bool builtInCommand(AppleScriptCommand* command)
    {
        // The first kind whose words all match wins, in the order that ActionKinds::all gives
        // them.
        for (const ActionKind& kind : ActionKinds::all()) {
            const QStringList words = QString::fromLatin1(kind.commandWords).split(QLatin1Char(' '));
            if (builtInWordsHere(words) != size_t(words.size()))
                continue;
            for (qsizetype i = 0; i < words.size(); ++i)
                take();
            command->kind = AppleScriptCommand::Kind::Power;
            command->powerAction = kind.action;
            return true;
        }
        return false;
    }

    // The beginning of a built-in kind's command words: the error names the word that should follow.
    // False when no command begins here.
    bool failInBuiltInCommand()
    {
        for (const ActionKind& kind : ActionKinds::all()) {
            const QStringList words = QString::fromLatin1(kind.commandWords).split(QLatin1Char(' '));
            const size_t matched = builtInWordsHere(words);
            // This runs only after builtInCommand failed, so matched is below the word count and
            // words[matched] exists. The matched words are taken so that the error points at the
            // token that should be the next word: "shut up" reports expecting “down” but finding
            // “up”.
            if (matched == 0)
                continue;
            for (size_t i = 0; i < matched; ++i)
                take();
            fail(quoted(words[qsizetype(matched)].toLatin1().constData()));
            return true;
        }
        return false;
    }

    std::vector<const AppleScriptToken*> m_tokens;
    // The End token used when the token list lacks one.
    AppleScriptToken m_end;
    size_t m_pos = 0;
    std::vector<QString> m_blocks; // the application of each open tell block
    AppleScriptProgram m_program;
    std::optional<AppleScriptSyntaxError> m_error;
};

} // namespace

Expected<AppleScriptProgram, AppleScriptSyntaxError> AppleScriptParser::parse(
    const std::vector<AppleScriptToken>& tokens)
{
    return Parser(tokens).run();
}
