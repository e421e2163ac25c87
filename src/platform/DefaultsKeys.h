#pragma once

#include "platform/UserDefaults.h"

// Every setting of Quillet, with the name it has in the settings file.
namespace DefaultsKeys {

inline constexpr DefaultsKey<bool> alreadyLaunched { "alreadyLaunched" };
inline constexpr DefaultsKey<QString> appIdentifier { "appIdentifier" };
inline constexpr DefaultsKey<bool> NSApplicationCrashOnExceptions { "NSApplicationCrashOnExceptions" };
inline constexpr DefaultsKey<bool> showStatusBarItem { "showStatusBarItem" };
inline constexpr DefaultsKey<bool> startAtLogin { "startAtLogin" };
// 30 also when the key is absent (after a reset) or damaged: a lead of 0 would silently drop the
// warning before a shutdown.
inline constexpr DefaultsKey<int> secondsBeforeNotification { "secondsBeforeNotification", 30 };
inline constexpr DefaultsKey<bool> preventDisplaySleep { "preventDisplaySleep" };
inline constexpr DefaultsKey<bool> supressInterruptionWarning { "supressInterruptionWarning" };
inline constexpr DefaultsKey<bool> scriptSaveLocationAlerted { "scriptSaveLocationAlerted" };
inline constexpr DefaultsKey<bool> supressScriptSaveLocation { "supressScriptSaveLocation" };

// Keys of the update client, read by the client itself.
inline constexpr DefaultsKey<bool> updateClientBetaUpdates { "UpdateClientEnableBetaUpdates" };
inline constexpr DefaultsKey<bool> updateClientTestMode { "UpdateClientTestMode" };

} // namespace DefaultsKeys
