#pragma once

#include "platform/Workspace.h"

#include <QDBusConnection>

// The session bus as the workspace: a program of ours that runs owns its bundle identifier as a bus
// name, and a distributed notification is the signal `Posted(name, object)` of the interface
// com.Vendane.DistributedNotifications at /com/Vendane/DistributedNotifications, which observers match
// by its first argument.
class DBusWorkspace final : public Workspace
{
public:
    static const QString path;
    static const QString interface;

    explicit DBusWorkspace(const QDBusConnection& sessionBus = QDBusConnection::sessionBus());

    bool isRunning(const QString& bundleIdentifier) const override;
    void postDistributedNotification(const QString& name, const QString& object) override;
    bool openUrl(const QUrl& url) override;

private:
    QDBusConnection m_bus;
};
