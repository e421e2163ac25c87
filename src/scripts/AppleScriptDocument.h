#pragma once

#include "scripts/Document.h"

// A script kept as text: the editor's text, written as UTF-8 bytes and nothing else.
class AppleScriptDocument final : public Document
{
    Q_OBJECT

public:
    bool isDocumentEdited() const override;
    void setDocumentEdited(bool edited) override;
    // A file that is not UTF-8 opens as an empty editor.
    bool readFromFile(const QString& path) override;
    Expected<void, QString> writeToFile(const QString& path) const override;
};
