// Compiles arbitrary bytes as a script. A source that compiles must format to a source that
// compiles to the same commands, and formatting that must change nothing. Every source, whether it
// compiles or not, is coloured line by line as the editor does, within each line's bounds.
#include "applescript/AppleScriptColoring.h"
#include "applescript/AppleScriptFormatter.h"
#include "applescript/AppleScriptLexer.h"
#include "applescript/AppleScriptParser.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Compiled
{
    std::vector<AppleScriptToken> tokens;
    AppleScriptProgram program;
};

std::optional<Compiled> compile(const QString& source)
{
    auto tokens = AppleScriptLexer::tokenize(source);
    if (!tokens)
        return std::nullopt;
    auto program = AppleScriptParser::parse(*tokens);
    if (!program)
        return std::nullopt;
    return Compiled { std::move(tokens).value(), std::move(program).value() };
}

[[noreturn]] void fail(const char* what, const QString& source, const QString& formatted)
{
    std::fprintf(stderr, "%s\n--- source\n%s\n--- formatted\n%s\n", what, source.toUtf8().constData(),
        formatted.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    AppleScriptColoring::State state = 0;
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        for (const AppleScriptColoring::Range& range : AppleScriptColoring::line(line, &state)) {
            if (range.offset < 0 || range.length <= 0 || range.offset + range.length > line.size())
                fail("a coloured range outside its line", source, line);
        }
        if (state < 0)
            fail("a line that ends in no state", source, line);
    }

    const std::optional<Compiled> compiled = compile(source);
    if (!compiled)
        return 0;

    const AppleScriptFormatter formatter(compiled->tokens);
    const QString formatted = formatter.plainText();

    const std::optional<Compiled> again = compile(formatted);
    if (!again)
        fail("the formatted source does not compile", source, formatted);
    if (!(again->program == compiled->program))
        fail("the formatted source compiles to other commands", source, formatted);
    if (AppleScriptFormatter(again->tokens).plainText() != formatted)
        fail("formatting is not idempotent", source, formatted);
    return 0;
}
