/*
 * Colours each text block from the ranges the lexer returns for it, turning each style into a
 * character format built once in the constructor. The block state carries the lexer's state from
 * one line to the next, so a string or comment left open on one line colours the next.
 * QSyntaxHighlighter rescans a changed block and goes on to the following ones while a block's
 * ending state differs. Turning colouring off re-highlights every block without setting any
 * format, which clears the colours.
 */
#include "scripts/ScriptHighlighter.h"

#include "applescript/AppleScriptColoring.h"

#include <QFont>
#include <QTextCharFormat>

namespace {

// Number gets an empty format, and highlightBlock skips Number ranges as well.
QTextCharFormat formatOf(AppleScriptColoring::Style style)
{
    QTextCharFormat format;
    switch (style) {
    case AppleScriptColoring::Style::Keyword:
        format.setFontWeight(QFont::Bold);
        break;
    case AppleScriptColoring::Style::ApplicationName:
        format.setForeground(QColor(0x6b, 0x3f, 0xa0));
        break;
    case AppleScriptColoring::Style::String:
        format.setForeground(QColor(0x1c, 0x6b, 0x1c));
        break;
    case AppleScriptColoring::Style::Number:
        break;
    case AppleScriptColoring::Style::Comment:
        format.setForeground(QColor(0x8c, 0x8c, 0x8c));
        break;
    }
    return format;
}

} // namespace

ScriptHighlighter::ScriptHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    // Made once: a format made for every word would cost more than finding the words.
    for (const auto style : { AppleScriptColoring::Style::Keyword,
             AppleScriptColoring::Style::ApplicationName, AppleScriptColoring::Style::String,
             AppleScriptColoring::Style::Number, AppleScriptColoring::Style::Comment })
        m_formats[size_t(style)] = formatOf(style);
}

void ScriptHighlighter::setColoring(bool coloring)
{
    if (m_coloring == coloring)
        return;
    m_coloring = coloring;
    rehighlight();
}

void ScriptHighlighter::highlightBlock(const QString& text)
{
    // Off: no format is set, and each block ends in state 0, so none carries a string or comment
    // onward.
    if (!m_coloring) {
        setCurrentBlockState(0);
        return;
    }
    // previousBlockState() is -1 for the first block; std::max turns that into 0.
    AppleScriptColoring::State state = std::max(0, previousBlockState());
    // line() moves state in place to where this line ends, and that value becomes this block's
    // state below.
    for (const AppleScriptColoring::Range& range : AppleScriptColoring::line(text, &state)) {
        if (range.style != AppleScriptColoring::Style::Number)
            setFormat(range.offset, range.length, m_formats[size_t(range.style)]);
    }
    setCurrentBlockState(state);
}
