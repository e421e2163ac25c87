#pragma once

#include <QDateTime>

#include <memory>

class Alerts;
class ApplicationInstance;
class Clock;
class CrashReporter;
class LogSink;
class LoginItems;
class NotificationCenter;
class PowerActions;
class PowerAssertions;
class ProcessWatcher;
class RunLoop;
class SavePanel;
class ScriptTasks;
class Storyboard;
class TimerAutomationService;
class UpdateClient;
class UserDefaults;
class Workspace;

// The outside services that Quillet uses. main() installs the Linux backends; tests install fakes.
struct PlatformServices
{
    std::shared_ptr<Clock> clock;
    std::shared_ptr<RunLoop> runLoop;
    std::shared_ptr<LogSink> log;
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<UpdateClient> updateClient;
    std::shared_ptr<NotificationCenter> notificationCenter;
    std::shared_ptr<PowerActions> powerActions;
    std::shared_ptr<PowerAssertions> powerAssertions;
    std::shared_ptr<ScriptTasks> scriptTasks;
    std::shared_ptr<Alerts> alerts;
    std::shared_ptr<Storyboard> storyboard;
    std::shared_ptr<Workspace> workspace;
    std::shared_ptr<ApplicationInstance> applicationInstance;
    std::shared_ptr<TimerAutomationService> timerAutomation;
    std::shared_ptr<LoginItems> loginItems;
    std::shared_ptr<SavePanel> savePanel;
    std::shared_ptr<ProcessWatcher> processWatcher;
};

class Platform
{
public:
    // Installs a set of services and returns the set that was installed before.
    static PlatformServices install(PlatformServices services);
    static const PlatformServices& services();

    // Each accessor needs its service installed; a missing one is a fatal programming error.
    static Clock& clock();
    static RunLoop& runLoop();
    static LogSink& log();
    static UserDefaults& defaults();
    static CrashReporter& crashReporter();
    static UpdateClient& updateClient();
    static NotificationCenter& notificationCenter();
    static PowerActions& powerActions();
    static PowerAssertions& powerAssertions();
    static ScriptTasks& scriptTasks();
    static Alerts& alerts();
    static Storyboard& storyboard();
    static Workspace& workspace();
    static ApplicationInstance& applicationInstance();
    static TimerAutomationService& timerAutomation();
    static LoginItems& loginItems();
    static SavePanel& savePanel();
    static ProcessWatcher& processWatcher();

    // The clock's now: the moment that every rule of Quillet reads.
    static QDateTime now();
};

// Installs services for the lifetime of the guard and puts the previous ones back.
class ScopedPlatform
{
public:
    explicit ScopedPlatform(PlatformServices services)
        : m_previous(Platform::install(std::move(services)))
    { }
    ~ScopedPlatform() { Platform::install(std::move(m_previous)); }

    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

private:
    PlatformServices m_previous;
};
