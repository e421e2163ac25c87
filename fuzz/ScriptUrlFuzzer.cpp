// Reads arbitrary bytes as a quillet: URL. Whatever is accepted must be a name that cannot reach
// another folder (or none) and a text within the limit, the same URL must decode the same way again,
// and a refusal must say why.
#include "scripts/ScriptUrl.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& input)
{
    std::fprintf(stderr, "%s\n--- input\n%s\n", what, input.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString url = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto decoded = ScriptUrl::decode(url);
    if (!decoded) {
        if (decoded.error().isEmpty())
            fail("a refusal without a reason", url);
        return 0;
    }
    const QString& name = decoded->name;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1String("..")))
        fail("a name that reaches another folder", url);
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            fail("a control character in the name", url);
    }
    if (decoded->text.isEmpty() || decoded->text.toUtf8().size() > ScriptUrl::maximumTextBytes)
        fail("a text out of range", url);
    const auto again = ScriptUrl::decode(url);
    if (!again || again->name != name || again->text != decoded->text)
        fail("a URL that decodes two ways", url);
    return 0;
}
