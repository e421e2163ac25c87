#pragma once

#include <QString>
#include <QUrl>

// The other programs of the user's session. A program of ours that runs owns its bundle identifier as a
// name on the session bus.
class Workspace
{
public:
    virtual ~Workspace();

    virtual bool isRunning(const QString& bundleIdentifier) const = 0;
    // A named notification with a string object, to every program of the session that observes it.
    virtual void postDistributedNotification(const QString& name, const QString& object) = 0;
    // A folder in the file manager, a page in the browser. False when no program of the desktop took it.
    virtual bool openUrl(const QUrl& url) = 0;
};
