#pragma once

#include "applescript/AppleScriptErrors.h"
#include "platform/Expected.h"

#include <QString>

#include <vector>

struct AppleScriptToken
{
    enum class Kind {
        Word,
        String,
        Number,
        LineComment, // "-- …" or "# …", up to the end of the line
        BlockComment, // "(* … *)", nested, may span lines; a comment does not end a statement
        Newline, // "\n", "\r\n" or "\r"
        End, // always the last token
        Unknown, // a character outside the language; only a scan gives these
    };

    Kind kind = Kind::End;
    int offset = 0;
    int length = 0;
    QString text; // exactly as written
    QString value; // Word: case-folded; String: the decoded text; otherwise the text

    bool isWord(QLatin1String word) const { return kind == Kind::Word && value == word; }
    bool isComment() const { return kind == Kind::LineComment || kind == Kind::BlockComment; }
};

// What a scan found: every token, and whether the source ended inside a string or a block comment.
struct AppleScriptScan
{
    std::vector<AppleScriptToken> tokens;
    bool endsInString = false;
    int endsInCommentDepth = 0; // the open block comments at the end
};

// Splits source into tokens. Words are letters, digits and "_", not starting with a digit; numbers
// are ASCII digits with an optional fraction ("2", "0.5"; no sign, no exponent); strings are
// double-quoted, may span lines, and know the escapes \" \\ \n \t \r. Any other escape, and any
// character outside these tokens, white space and comments, is an UnknownToken error.
class AppleScriptLexer
{
public:
    static Expected<std::vector<AppleScriptToken>, AppleScriptSyntaxError> tokenize(const QString& source);
    // The same tokens, for a text that is being typed: it never fails. A character outside the
    // language is an Unknown token, an unknown escape is part of its string, and a string or block
    // comment that is not closed runs to the end.
    static AppleScriptScan scan(const QString& source);
};
