#pragma once

#include <QString>

// The XDG base directories of the user, read from the environment each time with the standard
// fallbacks under $HOME.
namespace XdgDirectories {

QString configHome();
QString dataHome();
QString stateHome();
// $XDG_RUNTIME_DIR: the user's folder for the login session, in memory; the runtime location Qt gives
// without it.
QString runtimeDir();

} // namespace XdgDirectories
