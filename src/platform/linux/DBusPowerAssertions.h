#pragma once

#include "platform/PowerAssertions.h"
#include "platform/linux/DBusServices.h"

#include <QDBusConnection>
#include <QObject>

#include <map>
#include <vector>

// Keeps the machine from idle sleep with the desktop's idle-suspend inhibitor (power management,
// or GNOME's session manager) plus a logind "idle" lock, and the display with the screen saver's
// inhibitor (or GNOME's). Only idle locks: a lid-close suspend and Quillet's own Sleep action
// still work.
//
// Nothing waits for the bus: create() hands out the assertion's id at once and the inhibitors are
// asked for in the background; the id stands for whatever they give later. A release that comes
// first lets go of each of them as its answer arrives, once. create() gives no id only when the
// bus is known to have no service that could take the assertion; release() cannot know whether a
// service refuses, and logs it when one does.
class DBusPowerAssertions final : public QObject, public PowerAssertions
{
    Q_OBJECT

public:
    explicit DBusPowerAssertions(const QDBusConnection& sessionBus = QDBusConnection::sessionBus(),
        const QDBusConnection& systemBus = QDBusConnection::systemBus());
    ~DBusPowerAssertions() override;

    std::optional<Id> create(PowerAssertionType type, const QString& name) override;
    bool release(Id id) override;
    void declareUserActivity(const QString& name) override;

    // Whether an answer of the desktop is still awaited.
    bool hasCallsInFlight() const;

private:
    // An inhibitor and the call that gives it back.
    struct Inhibitor
    {
        QString service;
        QString path;
        QString interface;
        QString releaseMethod;
        QVariantList arguments;
    };

    struct Cookie
    {
        Inhibitor inhibitor;
        quint32 value = 0;
    };

    struct Assertion
    {
        PowerAssertionType type;
        QString name;
        std::vector<Cookie> cookies;
        int logindLock = -1;
        int pending = 0; // calls not answered yet
        bool released = false;
    };

    bool anyServiceFor(PowerAssertionType type) const;
    void start(Id id);
    std::vector<Inhibitor> desktopInhibitors(PowerAssertionType type, const QString& name) const;
    void inhibit(Id id, std::vector<Inhibitor> candidates);
    void takeLogindIdleLock(Id id, const QString& name);
    void answered(Id id);
    void giveBack(const Cookie& cookie);

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    ServiceOwners m_sessionOwners;
    ServiceOwners m_systemOwners;
    std::map<Id, Assertion> m_assertions;
    Id m_lastId = 0;
};
