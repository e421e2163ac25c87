/*
 * Holds a script's text for the editor. A file is read as UTF-8 and written back as UTF-8. When
 * decoding fails, the raw bytes are kept for output and a Latin-1 rendering is shown that cannot
 * be edited. The first line end found in the text is kept in m_lineEnd, and edits arriving with
 * "\n" are converted to it. m_savedText holds the last read or saved text, which hasChangesToSave
 * compares against.
 */
#include "scripts/AppleScriptDocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// The first line end of the text; nothing when it has none.
std::optional<QString> firstLineEnd(const QString& text)
{
    // The scan stops at the first "\n" or "\r", and "\r\n" counts as one ending: "a\r\nb" gives
    // "\r\n".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n')
            return QStringLiteral("\n");
        if (text.at(i) == u'\r')
            return i + 1 < text.size() && text.at(i + 1) == u'\n' ? QStringLiteral("\r\n")
                                                                  : QStringLiteral("\r");
    }
    return std::nullopt;
}

} // namespace

void AppleScriptDocument::takeEditedText(const QString& text)
{
    if (!isEditable())
        return;
    m_text = text;
    // With m_lineEnd "\r\n", the edited "a\nb" becomes "a\r\nb".
    if (m_lineEnd != QLatin1String("\n"))
        m_text.replace(QLatin1Char('\n'), m_lineEnd);
    setDocumentEdited(true);
}

void AppleScriptDocument::setText(const QString& text)
{
    if (!isEditable() || text == m_text)
        return;
    m_text = text;
    // A text with no line end keeps the current one.
    m_lineEnd = firstLineEnd(text).value_or(m_lineEnd);
    setDocumentEdited(true);
    Q_EMIT textReplaced();
}

void AppleScriptDocument::documentSaved()
{
    m_savedText = m_text;
    Document::documentSaved();
}

QByteArray AppleScriptDocument::bytes() const
{
    // A non-UTF-8 file is written back byte for byte, not as the UTF-8 of its Latin-1 rendering.
    return m_undecodable ? *m_undecodable : m_text.toUtf8();
}

bool AppleScriptDocument::readFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    m_text = decoder.decode(bytes);
    // Any invalid sequence marks the whole file as undecodable.
    if (decoder.hasError()) {
        m_undecodable = bytes;
        m_text = QString::fromLatin1(bytes);
        setNotice(QCoreApplication::translate("AppleScriptDocument",
            "This file is not UTF-8 text. It is shown as Latin-1 and cannot be edited here; Quillet keeps "
            "its bytes as they are.",
            "Script editor"));
    } else {
        m_undecodable.reset();
        setNotice(QString());
    }
    // A file with no line end gets "\n".
    m_lineEnd = firstLineEnd(m_text).value_or(QStringLiteral("\n"));
    m_savedText = m_text;
    setDocumentEdited(false);
    Q_EMIT textReplaced();
    return true;
}

Expected<void, QString> AppleScriptDocument::writeToFile(const QString& path) const
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return unexpected(file.errorString());
    file.write(bytes());
    if (!file.commit())
        return unexpected(file.errorString());
    return {};
}
