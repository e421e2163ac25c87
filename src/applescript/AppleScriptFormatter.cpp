/*
 * Rebuilds a compiled script's text from its tokens. The constructor cuts the tokens into lines at
 * each Newline and at End, and addLine turns each line into a depth, normalised pieces and its
 * original line end; plainText joins them back. The depth counter is threaded through the addLine
 * calls, so lines must be added top to bottom.
 */
#include "applescript/AppleScriptFormatter.h"

#include <algorithm>

namespace {

using Kind = AppleScriptToken::Kind;

bool isWord(const AppleScriptToken* token, const char* word)
{
    return token && token->isWord(QLatin1String(word));
}

} // namespace

AppleScriptFormatter::AppleScriptFormatter(const std::vector<AppleScriptToken>& tokens)
{
    int depth = 0;
    std::vector<const AppleScriptToken*> line;
    for (const AppleScriptToken& token : tokens) {
        if (token.kind != Kind::Newline && token.kind != Kind::End) {
            line.push_back(&token);
            continue;
        }
        // The End token gives the last line an empty end, so a script that had no final line end
        // still gets none.
        addLine(line, &depth, token.kind == Kind::Newline ? token.text : QString());
        line.clear();
    }
    // addLine already keeps at most one blank line in a row. Blank lines left at the end are
    // removed here, while the line before them keeps its own line end.
    while (!m_lines.empty() && m_lines.back().pieces.empty())
        m_lines.pop_back();
}

void AppleScriptFormatter::addLine(
    const std::vector<const AppleScriptToken*>& tokens, int* depth, const QString& end)
{
    // A blank line is kept only right after a non-blank one, which drops leading blanks and
    // collapses runs of them.
    if (tokens.empty()) {
        if (!m_lines.empty() && !m_lines.back().pieces.empty())
            m_lines.push_back({ 0, {}, end });
        return;
    }

    std::vector<const AppleScriptToken*> words; // the line without its comments
    std::copy_if(tokens.begin(), tokens.end(), std::back_inserter(words),
        [](const AppleScriptToken* token) { return !token->isComment(); });
    const AppleScriptToken* first = words.empty() ? nullptr : words.front();
    const bool closesBlock = isWord(first, "end");
    // A tell line with "to" anywhere in it is a one-line tell, not a block.
    const bool opensBlock = isWord(first, "tell")
        && std::none_of(
            words.begin(), words.end(), [](const AppleScriptToken* token) { return isWord(token, "to"); });

    // The depth drops before the line takes it, so "end" sits level with its "tell". It rises only
    // afterwards, so only the block's body is indented.
    if (closesBlock)
        *depth = std::max(0, *depth - 1);
    Line line { *depth, {}, end };
    if (opensBlock)
        ++*depth;

    for (const AppleScriptToken* token : tokens) {
        switch (token->kind) {
        case Kind::Word:
            if (isWord(token, "app"))
                line.pieces.push_back(QStringLiteral("application"));
            else
                line.pieces.push_back(token->value);
            // A bare "end" gains "tell"; an "end tell" is left as it is.
            if (token == first && closesBlock && !(words.size() > 1 && isWord(words[1], "tell")))
                line.pieces.push_back(QStringLiteral("tell"));
            break;
        case Kind::String:
        case Kind::Number:
        case Kind::LineComment:
        case Kind::BlockComment:
            line.pieces.push_back(token->text);
            break;
        case Kind::Newline:
        case Kind::End:
        case Kind::Unknown:
            break;
        }
    }
    m_lines.push_back(std::move(line));
}

QString AppleScriptFormatter::plainText() const
{
    QString text;
    for (const Line& line : m_lines) {
        text += QString(line.depth, u'\t');
        text += line.pieces.join(u' ');
        text += line.end;
    }
    return text;
}
