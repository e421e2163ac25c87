#pragma once

#include "scripts/Document.h"

#include <QByteArray>
#include <QMap>

// A script that Quillet does not edit (a workflow bundle): kept as it was read, a bundle as a whole
// folder, and written back byte for byte.
class FileDocument final : public Document
{
    Q_OBJECT

public:
    bool isDocumentEdited() const override { return false; }
    void setDocumentEdited(bool) override { }
    bool readFromFile(const QString& path) override;
    // Fails when nothing was read.
    Expected<void, QString> writeToFile(const QString& path) const override;

private:
    struct File
    {
        QByteArray bytes;
        bool executable = false;
    };

    std::optional<QMap<QString, File>> m_files; // by path inside the bundle; "" for a plain file
    bool m_bundle = false;
};
