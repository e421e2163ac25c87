#pragma once

#include "applescript/AppleScriptLexer.h"

#include <QString>
#include <QStringList>

#include <vector>

// Lays out the tokens of a script that compiled: one space between tokens, a tab per open tell
// block, keywords in lower case ("app" written "application", a bare "end" written "end tell"),
// strings, numbers and comments as written, runs of blank lines collapsed to one and no blank lines
// at either end. Each line keeps the line end it was written with ("\n", "\r\n" or "\r"), the last
// one too: a script that ended with a line end still does. Formatting the result again gives the
// same text.
class AppleScriptFormatter
{
public:
    explicit AppleScriptFormatter(const std::vector<AppleScriptToken>& tokens);

    QString plainText() const;

private:
    struct Line
    {
        int depth = 0;
        QStringList pieces; // none: a blank line
        QString end; // the line end as written; empty for the last line without one
    };

    void addLine(const std::vector<const AppleScriptToken*>& tokens, int* depth, const QString& end);

    std::vector<Line> m_lines;
};
