#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class DocumentController;
class IntroWindowController;
class PreferencesWindowController;
class RestoreWindowController;
class ScriptWindow;
class SchedulerController;
class StatusBarMenu;

// Runs the launch sequence and decides what a reopen, a URL and a quit do. Every part reaches the
// registry and the status-bar owner through it.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    AppDelegate(SchedulerController& registry, StatusBarMenu& statusBarMenu);
    ~AppDelegate() override;

    static AppDelegate* shared();

    SchedulerController* sharedSchedulerController() const { return m_registry; }
    StatusBarMenu* sharedStatusBarMenu() const { return m_statusBarMenu; }
    // Made from the storyboard on first use and kept.
    IntroWindowController* introductionWindowController();
    RestoreWindowController* restoreWindowController();
    PreferencesWindowController* preferencesWindowController();
    // The one preferences window, from the status menu and every timer window's menu.
    void showPreferences();
    // The script manager's own window, made on first use and kept.
    ScriptWindow* managerWindow();
    void showScriptManager();
    DocumentController* documentController() const { return m_documents.get(); }

    // The launch: the store set to discard another schema, "killme" to a running launcher, the status
    // item when wanted; then the first-launch settings, the clients, the old records, and the first
    // window: the restore offer, the introduction, or a new timer window.
    void applicationWillFinishLaunching();
    // Started in the background, Quillet opens neither the introduction nor a new timer window; the
    // restore offer still comes.
    void setOpensFirstWindow(bool opens) { m_opensFirstWindow = opens; }
    void applicationDidFinishLaunching();

    // A later start of Quillet with no URL: with no window visible the running-timers window shows.
    bool applicationShouldHandleReopen(bool hasVisibleWindows);
    // A quillet: URL opens a new script editor, filled in from the URL when it is well formed.
    // `quillet:new-timer?mode=relative|repeat|absolute|daily` opens a new timer window of that mode (the
    // desktop entry's actions); any other `quillet:` URL is a new script.
    void handleExternalURL(const QString& url);
    // The new-timer commands by mode name, as the desktop entry's actions give it; false for no mode.
    bool openNewTimerWindowOfMode(const QString& modeName);

    // Quit from a menu: while timers run, the user is asked first; their records stay for the next
    // launch either way.
    void terminate();
    // Quillet goes on while a timer runs, its status item shows, one of its windows is visible, or a
    // power call or a notification is on its way.
    bool shouldKeepRunning() const;

private:
    void reportOldTimers();

    SchedulerController* m_registry;
    QPointer<StatusBarMenu> m_statusBarMenu;
    std::unique_ptr<IntroWindowController> m_introductionWindowController;
    std::unique_ptr<RestoreWindowController> m_restoreWindowController;
    std::unique_ptr<PreferencesWindowController> m_preferencesWindowController;
    std::unique_ptr<DocumentController> m_documents;
    std::unique_ptr<ScriptWindow> m_managerWindow;
    bool m_opensFirstWindow = true;
};
