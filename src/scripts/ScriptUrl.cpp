/*
 * Turns a link into a script name and text. It cuts the query out of the URL, takes its second and
 * third &-separated items, and percent-decodes each strictly into UTF-8 text. It then checks that
 * the name can be a single file name in one folder. Each refusal comes back as a translated
 * fragment, starting in lower case, that finishes a sentence the caller begins, as ScriptsUi does.
 */
#include "scripts/ScriptUrl.h"

#include <QCoreApplication>
#include <QList>
#include <QStringDecoder>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ScriptUrl", text);
}

// -1 marks a character that is not a hexadecimal digit in either case.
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

enum class DecodeError { BrokenPercent, TooLong, NotUtf8 };

// Strict: every % takes two hexadecimal digits, and the bytes must be UTF-8.
Expected<QString, DecodeError> percentDecode(QByteArrayView encoded)
{
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const char c = encoded[i];
        if (c != '%') {
            bytes += c;
            continue;
        }
        // Both digits must lie inside the view, so "%4" at the end, or "%G1", gives BrokenPercent.
        // Only %XX is decoded, so a + stays a +.
        const int high = i + 2 < encoded.size() ? hexValue(encoded[i + 1]) : -1;
        const int low = i + 2 < encoded.size() ? hexValue(encoded[i + 2]) : -1;
        if (high < 0 || low < 0)
            return unexpected(DecodeError::BrokenPercent);
        // For "%2F": high 2, low 15, byte 47; i then skips both digits. "%E2%80%9C" gives three
        // bytes that form one character.
        bytes += char(high * 16 + low);
        i += 2;
    }
    // The limit applies to the decoded bytes, not to the encoded length.
    if (bytes.size() > ScriptUrl::maximumTextBytes)
        return unexpected(DecodeError::TooLong);
    // Stateless: a sequence cut off at the end is an error, not state kept for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return unexpected(DecodeError::NotUtf8);
    return text;
}

QString scriptError(DecodeError error)
{
    switch (error) {
    case DecodeError::BrokenPercent:
        return QCoreApplication::translate(
            "ScriptUrl", "its script has a “%” that is not followed by two hexadecimal digits.");
    case DecodeError::TooLong:
        return QCoreApplication::translate("ScriptUrl", "its script is larger than %1 KiB.")
            .arg(ScriptUrl::maximumTextBytes / 1024);
    case DecodeError::NotUtf8:
        return QCoreApplication::translate("ScriptUrl", "its script is not UTF-8 text.");
    }
    return {};
}

// Refuses both separators and any "..", so the name stays one entry in the scripts folder; this
// also refuses a name such as "a..b". Control and format characters and line or paragraph
// separators are refused too.
bool isSafeName(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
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

Expected<ScriptUrl, QString> ScriptUrl::decode(const QString& url)
{
    // Percent-encoded, the text may take three characters a byte.
    if (url.size() > 3 * maximumTextBytes + 4096)
        return unexpected(scriptError(DecodeError::TooLong));
    // The guard above allows 3 × 65536 + 4096 = 200704 characters with the 64 KiB limit.
    // Characters outside ASCII written raw in the link become their UTF-8 bytes here and pass
    // through percentDecode unchanged.
    const QByteArray bytes = url.toUtf8();
    const qsizetype question = bytes.indexOf('?');
    QByteArray query = question < 0 ? QByteArray() : bytes.mid(question + 1);
    // The query runs from the first ? to the first # after it; without a #, the whole rest is
    // kept.
    query.truncate(query.indexOf('#') < 0 ? query.size() : query.indexOf('#'));
    // Example: "x:?a&name=Hi&text=beep" gives the items a, name=Hi and text=beep. The first item
    // and any after the third are ignored.
    const QList<QByteArray> items = query.split('&');
    if (question < 0 || items.size() < 3)
        return unexpected(tr("it has no script item (the third item of its query)."));
    // The name may come without a value; the text may not.
    const auto value = [](const QByteArray& item) {
        // The value is everything after the item's first =; an item with no =, like "text=", gives
        // an empty view.
        const qsizetype equals = item.indexOf('=');
        return equals < 0 ? QByteArrayView() : QByteArrayView(item).sliced(equals + 1);
    };
    if (value(items[2]).isEmpty())
        return unexpected(tr("its script item has no text."));
    const auto text = percentDecode(value(items[2]));
    if (!text)
        return unexpected(scriptError(text.error()));
    // A name item without a value decodes to an empty name, which isSafeName accepts.
    const auto name = percentDecode(value(items[1]));
    if (!name || !isSafeName(*name))
        return unexpected(tr("its name cannot be the name of a file."));
    return ScriptUrl { *name, *text };
}
