#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a save panel offers: where it opens, under which name, and which extensions the user may pick.
struct SavePanelSetup
{
    QString title;
    QString directory;
    QString nameFieldStringValue;
    QStringList allowedFileTypes; // extensions without the dot; the first one is chosen at first
    bool canCreateDirectories = false;
};

// A modal save panel: the file dialog on the desktop, a scripted answer in tests.
class SavePanel
{
public:
    virtual ~SavePanel();
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> runModal(const SavePanelSetup& setup) = 0;
};
