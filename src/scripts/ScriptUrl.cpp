#include "scripts/ScriptUrl.h"

#include <QList>
#include <QStringDecoder>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Strict: every % takes two hexadecimal digits, and the bytes must be UTF-8.
std::optional<QString> percentDecode(QByteArrayView encoded)
{
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c != '%') {
            bytes += c;
            continue;
        }
        if (i + 2 >= encoded.size())
            return std::nullopt;
        const int high = hexValue(encoded[i + 1]);
        const int low = hexValue(encoded[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
        i += 2;
    }
    if (bytes.size() > ScriptUrl::maximumTextBytes)
        return std::nullopt;
    // Stateless: a sequence cut off at the end is an error, not state kept for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isSafeName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

} // namespace

std::optional<ScriptUrl> ScriptUrl::decode(const QString& url)
{
    // Percent-encoded, the text may take three characters a byte.
    if (url.size() > 3 * maximumTextBytes + 4096)
        return std::nullopt;
    const QByteArray bytes = url.toUtf8();
    const qsizetype question = bytes.indexOf('?');
    if (question < 0)
        return std::nullopt;
    QByteArray query = bytes.mid(question + 1);
    query.truncate(query.indexOf('#') < 0 ? query.size() : query.indexOf('#'));
    const QList<QByteArray> items = query.split('&');
    if (items.size() < 3)
        return std::nullopt;
    std::optional<QString> values[3];
    for (int i = 0; i < 3; ++i) {
        const qsizetype equals = items[i].indexOf('=');
        if (equals <= 0 || equals == items[i].size() - 1)
            return std::nullopt;
        values[i] = percentDecode(QByteArrayView(items[i]).sliced(equals + 1));
        if (!values[i])
            return std::nullopt;
    }
    if (!isSafeName(*values[1]))
        return std::nullopt;
    return ScriptUrl { *values[1], *values[2] };
}
