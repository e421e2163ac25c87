/*
 * Colours one editor line at a time: it rebuilds, from the carried state, the opening text of a
 * string or of nested block comments, then scans that prefix plus the line leniently. Each token
 * is mapped back to offsets in the line, and the scan's end gives the state for the next line.
 */
#include "applescript/AppleScriptColoring.h"

#include "applescript/AppleScriptLexer.h"

#include <algorithm>

std::vector<AppleScriptColoring::Range> AppleScriptColoring::line(const QString& line, State* state)
{
    using Kind = AppleScriptToken::Kind;

    // A line inside a string or comment is scanned with what opened it in front.
    QString prefix;
    if (*state == 1)
        prefix = QStringLiteral("\"");
    else if (*state > 1)
        prefix = QStringLiteral("(*").repeated(*state - 1);
    // For example, state 3 prefixes "(*(*". The line "a *) *) b" then closes both comments, which
    // gives a comment range at 0 of length 7, the word "b" at 8, and state 0.
    const AppleScriptScan scan = AppleScriptLexer::scan(prefix + line);
    *state = scan.endsInString ? 1 : scan.endsInCommentDepth > 0 ? 1 + scan.endsInCommentDepth : 0;

    std::vector<Range> ranges;
    const AppleScriptToken* previous = nullptr;
    for (const AppleScriptToken& token : scan.tokens) {
        std::optional<Style> style;
        switch (token.kind) {
        case Kind::Word:
            style = Style::Keyword;
            break;
        case Kind::String:
            style = previous
                    && (previous->isWord(QLatin1String("application"))
                        || previous->isWord(QLatin1String("app")))
                ? Style::ApplicationName
                : Style::String;
            break;
        case Kind::Number:
            style = Style::Number;
            break;
        case Kind::LineComment:
        case Kind::BlockComment:
            style = Style::Comment;
            break;
        case Kind::Newline:
        case Kind::End:
        case Kind::Unknown:
            break;
        }
        // Comments leave the previous token alone, so the string in `app (* x *) "Finder"` is
        // still coloured as an application name.
        if (!token.isComment())
            previous = &token;
        if (!style)
            continue;
        // Offsets shift back by the prefix length. A token lying wholly inside the prefix, such as
        // the reopened quote of an empty line, ends up empty and is dropped.
        const int start = std::max(0, token.offset - int(prefix.size()));
        const int end = token.offset + token.length - int(prefix.size());
        if (end > start)
            ranges.push_back({ start, end - start, *style });
    }
    return ranges;
}
