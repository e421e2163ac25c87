#pragma once

#include "scripts/Document.h"

#include <QByteArray>
#include <QMap>

// A script that Quillet does not edit (a workflow bundle): kept as it was read, a bundle as a whole
// folder, and written back byte for byte. The editor shows, read-only, what the bundle's "run" file
// holds, or a line about the bundle when that is no text.
class FileDocument final : public Document
{
    Q_OBJECT

public:
    QString text() const override { return m_text; }
    bool isEditable() const override { return false; }

    bool readFromFile(const QString& path) override;
    // Fails when nothing was read. A bundle replaces what is at the path whole, or not at all: it is
    // written beside it first, then swapped in.
    Expected<void, QString> writeToFile(const QString& path) const override;

private:
    struct File
    {
        QByteArray bytes;
        bool executable = false;
    };

    Expected<void, QString> writeFiles(const QString& path) const;

    std::optional<QMap<QString, File>> m_files; // by path inside the bundle; "" for a plain file
    bool m_bundle = false;
    QString m_text;
};
