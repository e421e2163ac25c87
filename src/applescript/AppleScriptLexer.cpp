/*
 * Turns source text into tokens, with one Lexer per call. next reads one token at the current
 * position and hands strings and block comments to their own readers; add records each token with
 * its offset, raw text and value. tokenize runs strictly and stops at the first error, which the
 * readers store in m_error. scan runs leniently, never fails, and also reports whether the text
 * ended inside a string or how many block comments were still open. Both end the list with an End
 * token of length 0 at the source's size.
 */
#include "applescript/AppleScriptLexer.h"

#include <QCoreApplication>

#include <optional>

namespace {

using Kind = AppleScriptToken::Kind;

bool isNewline(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

class Lexer
{
public:
    // The source is held by reference, so it must outlive the Lexer; both public functions use it
    // only within the call.
    Lexer(const QString& source, bool lenient)
        : m_source(source)
        , m_size(int(source.size()))
        , m_lenient(lenient)
    { }

    AppleScriptScan scan()
    {
        while (m_pos < m_size)
            next();
        add(Kind::End, m_size, m_size);
        return { std::move(m_tokens), m_endsInString, m_endsInCommentDepth };
    }

    Expected<std::vector<AppleScriptToken>, AppleScriptSyntaxError> run()
    {
        while (m_pos < m_size) {
            if (!next())
                return unexpected(*m_error);
        }
        add(Kind::End, m_size, m_size);
        return std::move(m_tokens);
    }

private:
    // Past the end this gives a null character, which none of the tests below accept, so looking
    // one or two characters ahead needs no bounds check.
    QChar at(int pos) const { return pos < m_size ? m_source.at(pos) : QChar(); }

    void add(Kind kind, int start, int end, std::optional<QString> value = std::nullopt)
    {
        QString text = m_source.mid(start, end - start);
        QString tokenValue = value ? std::move(*value) : text;
        m_tokens.push_back({ kind, start, end - start, std::move(text), std::move(tokenValue) });
    }

    bool fail(const QString& message, int number, int offset, int length)
    {
        m_error = AppleScriptSyntaxError { message, number, offset, length };
        return false;
    }

    bool failAtEnd(const QString& expected)
    {
        return fail(
            QCoreApplication::translate("AppleScript", "Expected %1 but found end of script.").arg(expected),
            AppleScriptErrorNumber::ExpectedButFound, m_size, 0);
    }

    bool next()
    {
        const int start = m_pos;
        const QChar c = at(m_pos);
        // A "\r\n" pair makes one Newline token, and so does a lone "\r" or "\n".
        if (isNewline(c)) {
            m_pos += (c == u'\r' && at(m_pos + 1) == u'\n') ? 2 : 1;
            add(Kind::Newline, start, m_pos);
        } else if (c.isSpace()) {
            ++m_pos;
        } else if ((c == u'-' && at(m_pos + 1) == u'-') || c == u'#') {
            while (m_pos < m_size && !isNewline(at(m_pos)))
                ++m_pos;
            add(Kind::LineComment, start, m_pos);
        } else if (c == u'(' && at(m_pos + 1) == u'*') {
            return blockComment();
        } else if (c == u'"') {
            return string();
        } else if (isDigit(c)) {
            while (isDigit(at(m_pos)))
                ++m_pos;
            // A fraction needs a digit after the dot: "2." lexes as Number "2" followed by a "."
            // that is an unknown token.
            if (at(m_pos) == u'.' && isDigit(at(m_pos + 1))) {
                ++m_pos;
                while (isDigit(at(m_pos)))
                    ++m_pos;
            }
            add(Kind::Number, start, m_pos);
        } else if (isWordStart(c)) {
            while (isWordPart(at(m_pos)))
                ++m_pos;
            // The value is case-folded so that keyword comparisons ignore letter case, while text
            // keeps the spelling as written.
            add(Kind::Word, start, m_pos, m_source.mid(start, m_pos - start).toCaseFolded());
        } else {
            // A surrogate pair counts as one character, so the error and the Unknown token cover
            // and quote whole characters.
            const int length = (c.isHighSurrogate() && at(m_pos + 1).isLowSurrogate()) ? 2 : 1;
            if (m_lenient) {
                m_pos += length;
                add(Kind::Unknown, start, m_pos);
                return true;
            }
            return fail(QCoreApplication::translate("AppleScript", "Unknown token “%1”.")
                            .arg(m_source.mid(start, length)),
                AppleScriptErrorNumber::UnknownToken, start, length);
        }
        return true;
    }

    bool blockComment()
    {
        const int start = m_pos;
        // The opening "(*" at the current position raises depth to 1; each nested "(*" adds one
        // and each "*)" removes one, so "(* a (* b *) c *)" is a single comment. In "(*)" the "*"
        // belongs to the opener, so it does not close.
        int depth = 0;
        while (m_pos < m_size) {
            if (at(m_pos) == u'(' && at(m_pos + 1) == u'*') {
                ++depth;
                m_pos += 2;
            } else if (at(m_pos) == u'*' && at(m_pos + 1) == u')') {
                m_pos += 2;
                if (--depth == 0) {
                    add(Kind::BlockComment, start, m_pos);
                    return true;
                }
            } else {
                ++m_pos;
            }
        }
        // Leniently, an unclosed comment runs to the end, and its depth is kept for the next
        // line's state.
        if (m_lenient) {
            add(Kind::BlockComment, start, m_pos);
            m_endsInCommentDepth = depth;
            return true;
        }
        return failAtEnd(QStringLiteral("“*)”"));
    }

    bool string()
    {
        // Skips the opening quote. value collects the decoded text, raw line ends included.
        const int start = m_pos++;
        QString value;
        while (m_pos < m_size) {
            const QChar c = at(m_pos);
            if (c == u'"') {
                ++m_pos;
                add(Kind::String, start, m_pos, value);
                return true;
            }
            if (c != u'\\') {
                value += c;
                ++m_pos;
                continue;
            }
            // A backslash as the last character leaves the string unclosed.
            if (m_pos + 1 >= m_size)
                break;
            const QChar escaped = at(m_pos + 1);
            switch (escaped.unicode()) {
            case u'"':
            case u'\\':
                value += escaped;
                break;
            case u'n':
                value += u'\n';
                break;
            case u't':
                value += u'\t';
                break;
            case u'r':
                value += u'\r';
                break;
            default: {
                // An unknown escape covers the backslash plus one character, or a surrogate pair:
                // 2 or 3 code units. In strict mode the error starts at the backslash.
                const int length = (escaped.isHighSurrogate() && at(m_pos + 2).isLowSurrogate()) ? 3 : 2;
                if (m_lenient) {
                    // Leniently, the character after the backslash goes into the value, but the
                    // backslash does not.
                    value += m_source.mid(m_pos + 1, length - 1);
                    m_pos += length;
                    continue;
                }
                return fail(QCoreApplication::translate("AppleScript", "Unknown escape sequence “%1”.")
                                .arg(m_source.mid(m_pos, length)),
                    AppleScriptErrorNumber::UnknownToken, m_pos, length);
            }
            }
            m_pos += 2;
        }
        // Only the last string can be unclosed, because it runs to the end of the source.
        if (m_lenient) {
            m_pos = m_size;
            add(Kind::String, start, m_pos, value);
            m_endsInString = true;
            return true;
        }
        return failAtEnd(QStringLiteral("“\"”"));
    }

    const QString& m_source;
    const int m_size;
    const bool m_lenient;
    bool m_endsInString = false;
    int m_endsInCommentDepth = 0;
    int m_pos = 0;
    std::vector<AppleScriptToken> m_tokens;
    std::optional<AppleScriptSyntaxError> m_error;
};

} // namespace

Expected<std::vector<AppleScriptToken>, AppleScriptSyntaxError> AppleScriptLexer::tokenize(
    const QString& source)
{
    return Lexer(source, false).run();
}

AppleScriptScan AppleScriptLexer::scan(const QString& source)
{
    return Lexer(source, true).scan();
}
