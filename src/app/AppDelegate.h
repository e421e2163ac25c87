#pragma once

#include "platform/ObjectStore.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class DocumentController;
class IntroWindowController;
class PreferencesWindowController;
class RestoreWindowController;
class ScriptWindow;
class SchedulerController;
class StatusBarMenu;
class TimerWindows;

// Runs the launch sequence and decides what a reopen, a URL and a quit do.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    AppDelegate(SchedulerController& registry, StatusBarMenu& statusBarMenu, TimerWindows& windows);
    ~AppDelegate() override;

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
    // window: the restore offer, the introduction, or a new timer window. The restore offer comes once
    // the launch has finished, from the event loop.
    void applicationWillFinishLaunching();
    // Started in the background, Quillet opens neither the introduction nor a new timer window; the
    // restore offer still comes.
    void setOpensFirstWindow(bool opens) { m_opensFirstWindow = opens; }
    void applicationDidFinishLaunching();

    // A later start of Quillet with no URL: with no window visible the running-timers window shows.
    bool applicationShouldHandleReopen(bool hasVisibleWindows);
    // A quillet: URL opens a new script editor, filled in from the URL when it is well formed.
    // `quillet:new-timer?mode=relative|repeat|absolute|daily|programend` opens a new timer window of
    // that mode (the desktop entry's actions); any other `quillet:` URL is a new script.
    void handleExternalURL(const QString& url);
    // The new-timer commands by mode name, as the desktop entry's actions give it; false for no mode.
    bool openNewTimerWindowOfMode(const QString& modeName);

    // Quit from a menu: while timers run, the user is asked first; their records stay for the next
    // launch either way.
    // Asks first while timers run or scripts are edited; true when Quillet ends.
    bool terminate();
    // Quillet goes on while a timer runs, its status item shows, one of its windows is visible, the
    // restore offer is to come or shows, or a power call or a notification is on its way.
    bool shouldKeepRunning() const;
    // Whether one of Quillet's own windows shows: a timer window, the introduction, the running timers,
    // the preferences, the script manager or an editor. Tray icons and notices are no such window.
    bool anyWindowVisible() const;
    // Whether the restore offer is still to come or shows.
    bool offersRestore() const { return m_offersRestore; }
    // Why Quillet cannot work: the store could not be opened at launch. The user was told (or is about
    // to be), and the program ends with a status that says it failed.
    const std::optional<StoreError>& storeFailure() const { return m_storeFailure; }

Q_SIGNALS:
    // The launch's last step (the restore offer) is done: Quillet may have nothing left to do.
    void launchSettled();

private:
    void reportOldTimers();
    void offerRestore();
    void openFirstWindow();
    void tellStoreFailure();

    SchedulerController* m_registry;
    QPointer<StatusBarMenu> m_statusBarMenu;
    TimerWindows& m_windows;
    std::unique_ptr<IntroWindowController> m_introductionWindowController;
    std::unique_ptr<RestoreWindowController> m_restoreWindowController;
    std::unique_ptr<PreferencesWindowController> m_preferencesWindowController;
    std::unique_ptr<DocumentController> m_documents;
    std::unique_ptr<ScriptWindow> m_managerWindow;
    bool m_opensFirstWindow = true;
    bool m_offersRestore = false;
    bool m_tellsStoreFailure = false;
    std::optional<StoreError> m_storeFailure;
};
