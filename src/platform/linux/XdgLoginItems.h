#pragma once

#include "platform/LoginItems.h"

// Login items as XDG autostart entries: $XDG_CONFIG_HOME/autostart/<bundle identifier>.desktop, whose
// Exec is the launcher inside the bundle that this Quillet runs from.
class XdgLoginItems final : public LoginItems
{
public:
    // `launcherExecutable` empty: the launcher of the running bundle.
    explicit XdgLoginItems(QString launcherExecutable = {});

    Expected<void, PlatformError> setEnabled(const QString& bundleIdentifier, bool enabled) override;

    static QString entryPath(const QString& bundleIdentifier);
    // The launcher beside the running Quillet: Contents/Library/LoginItems/QuilletLauncher.app/…
    static QString bundledLauncherExecutable();

private:
    QString m_launcherExecutable;
};
