#pragma once

#include "platform/ApplicationInstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

// One Quillet per user through a name on the session bus: the process that owns the bundle identifier
// is the instance, and a later start asks it over the bus (interface com.Vendane.Quillet.Application at
// /com/Vendane/Quillet: Reopen(), OpenURL(s); a refused URL is the error
// com.Vendane.Quillet.Error.Refused). A start that the desktop gave an activation calls Activate(a{sv}) or
// Open(as, a{sv}) instead, whose platform data holds "desktop-startup-id" and "activation-token" as a
// desktop's application interface does. Other interfaces of the instance are adaptors of this object,
// made before claim().
class DBusApplicationInstance final : public QObject, public ApplicationInstance
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.Vendane.Quillet.Application")

public:
    static const QString path;
    static const QString interface;
    static const QString refusedError;
    static const QString startupIdKey;
    static const QString activationTokenKey;

    explicit DBusApplicationInstance(
        QString serviceName, const QDBusConnection& sessionBus = QDBusConnection::sessionBus());
    ~DBusApplicationInstance() override;

    Claim claim() override;
    Expected<void, QString> handOver(const QString& url, const DesktopActivation& activation) override;

public Q_SLOTS:
    Q_SCRIPTABLE void Reopen();
    Q_SCRIPTABLE void OpenURL(const QString& url, const QDBusMessage& message);
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(
        const QStringList& urls, const QVariantMap& platformData, const QDBusMessage& message);

private:
    static QVariantMap platformData(const DesktopActivation& activation);
    static DesktopActivation activation(const QVariantMap& platformData);

    QString m_serviceName;
    QDBusConnection m_bus;
    bool m_registered = false;
};
