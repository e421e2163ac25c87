#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>

// Colours a script of the command language in the editor by the lexer's tokens: keywords bold,
// application names and strings coloured, comments grey. Only the lines that change are scanned
// again, each from where the line before it ended (in a string, in a comment, in code).
class ScriptHighlighter final : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit ScriptHighlighter(QTextDocument* document);

    // Only the command language is coloured; other kinds of script stay plain.
    void setColoring(bool coloring);
    bool coloring() const { return m_coloring; }

protected:
    void highlightBlock(const QString& text) override;

private:
    bool m_coloring = true;
    std::array<QTextCharFormat, 5> m_formats; // by AppleScriptColoring::Style
};
