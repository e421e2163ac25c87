#pragma once

#include "scripts/Document.h"

#include <QByteArray>

// A script kept as text, written as UTF-8 bytes and nothing else. The text keeps the line ends it
// was read with: the editor's changes come back with "\n", which becomes the text's own line end (the
// first one it has). A file that is not UTF-8 is shown as Latin-1, cannot be edited, and is written
// back byte for byte.
class AppleScriptDocument final : public Document
{
    Q_OBJECT

public:
    QString text() const override { return m_text; }
    bool isEditable() const override { return !m_undecodable; }
    void takeEditedText(const QString& text) override;
    bool hasChangesToSave() const override { return isDocumentEdited() || m_text != m_savedText; }
    void documentSaved() override;
    // Replaces the text; the document is edited when the text changed. Refused when not editable.
    void setText(const QString& text);
    // What Save writes and Run runs.
    QByteArray bytes() const;

    bool readFromFile(const QString& path) override;
    Expected<void, QString> writeToFile(const QString& path) const override;

private:
    QString m_text;
    QString m_savedText; // what the file holds, as far as this document knows
    QString m_lineEnd = QStringLiteral("\n");
    std::optional<QByteArray> m_undecodable; // the file's bytes when they are not UTF-8
};
