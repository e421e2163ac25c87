#pragma once

#include <QString>

#include <optional>
#include <vector>

// How the editor colours a script, one line at a time, so that only the lines that changed are
// scanned again: keywords, application names (the string after "application"), strings, numbers
// and comments, by the lexer's tokens. A line goes on from where the previous one ended: in code,
// inside a string, or inside block comments.
class AppleScriptColoring
{
public:
    enum class Style {
        Keyword,
        ApplicationName,
        String,
        Number,
        Comment,
    };

    struct Range
    {
        int offset = 0;
        int length = 0;
        Style style = Style::Keyword;

        bool operator==(const Range&) const = default;
    };

    // What a line ends in: 0 in code, 1 inside a string, 1 + n inside n block comments. A text's
    // first line starts in code.
    using State = int;

    // The coloured ranges of `line` (without its line end), in order; `state` is what the previous
    // line ended in, and becomes what this one ends in.
    static std::vector<Range> line(const QString& line, State* state);
};
