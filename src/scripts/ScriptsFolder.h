#pragma once

#include "platform/Expected.h"
#include "platform/PlatformError.h"

#include <QString>

#include <optional>

class QFileInfo;

// Quillet's scripts folder, $XDG_DATA_HOME/Quillet/Scripts, and the files in it that count as scripts.
namespace ScriptsFolder {

// Makes the folder when it is missing.
Expected<QString, PlatformError> findOrCreate();
// Never makes anything: the folder's path whether or not it exists.
QString lookUp();
// The file of a record's name.
QString filePath(const QString& name);

// Not hidden, with the extension of a script kind (letter case counts).
bool isScriptFile(const QFileInfo& entry);
// The name up to its first full stop: Weekly.Backup.scpt is Weekly.
QString displayName(const QString& name);

// The example scripts that come with Quillet, in the bundle's Resources.
QString examplesDirectory();

} // namespace ScriptsFolder
