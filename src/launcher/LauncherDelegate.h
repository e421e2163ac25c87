#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

// QuilletLauncher's whole life: it starts Quillet at login and ends once Quillet says it is up
// ("killme" with Quillet's bundle identifier), or at once when Quillet runs already.
class LauncherDelegate : public QObject
{
    Q_OBJECT

public:
    static const QString quilletIdentifier; // com.Vendane.Quillet
    static const QString launcherIdentifier; // com.Vendane.QuilletLauncher

    explicit LauncherDelegate(QDBusConnection bus);

    // Quillet's executable in the bundle that holds the launcher's bundle at `launcherBundle`: three
    // folders up (Contents/Library/LoginItems), then MacOS/Quillet.
    static QString quilletExecutable(const QString& launcherBundle);
    // The launcher's bundle folder, from its executable's path (….app/Contents/MacOS/QuilletLauncher).
    static QString bundleOfExecutable(const QString& executable);

    // Gives the exit status when the launcher ends at once, nothing when it goes on to wait.
    std::optional<int> applicationDidFinishLaunching(const QString& ownExecutable);

public Q_SLOTS:
    void posted(const QString& name, const QString& object);

private:
    QDBusConnection m_bus;
};
