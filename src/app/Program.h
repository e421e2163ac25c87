#pragma once

#include "app/AppDelegate.h"
#include "app/StatusBarMenu.h"
#include "app/TimerAutomationHandler.h"
#include "engine/SchedulerController.h"
#include "platform/ApplicationInstance.h"
#include "timerui/TimerWindows.h"

#include <QStringList>

#include <optional>

// The program's top-level objects, made at start and kept for its life (the registry, the timer
// windows, the status-bar owner and the application delegate), each handed to what needs it, and its
// life: it ends once no timer runs, no status item shows, no window of Quillet's is visible and no
// power call or notification is on its way. main() makes it with the Linux services installed; the
// start-up benchmark runs the same steps.
class Program : private SchedulerObserver
{
public:
    // Names the application; before the services start.
    static void describeApplication();
    // The catalogues of the user's language: Quillet's from the bundle and Qt's own.
    static void loadTranslations();
    // A later start hands its request to the running Quillet: the `quillet:` URL among the arguments,
    // or a reopen, with the activation the desktop gave this start so that the running Quillet's windows
    // may take the focus. Gives the exit status when this process is not the instance, nothing when it is.
    static std::optional<int> handOverToRunningInstance(
        const QStringList& arguments, const DesktopActivation& activation);
    // The mode of `--new-timer MODE` (relative, repeat, absolute, daily, programend), as the desktop
    // entry's actions give it; empty without one.
    static QString newTimerMode(const QStringList& arguments);
    // What is wrong with the start's own arguments (`--background`, `--new-timer MODE`, `quillet:`
    // links), in words; nothing when they are all of those.
    static std::optional<QString> usageError(const QStringList& arguments);
    // The last `quillet:` link among the arguments (a script to open, a new timer window); empty without one.
    static QString linkArgument(const QStringList& arguments);

    // Runs the launch sequence. In the background (`--background`, as the command line starts it) no
    // first window opens, and the program waits a while for the call that it was started for.
    explicit Program(bool background = false);
    ~Program();

    SchedulerController& registry() { return m_registry; }
    TimerWindows& windows() { return m_windows; }
    AppDelegate& delegate() { return m_delegate; }
    // 1 when Quillet could not work (its store cannot be opened), else 0.
    int exitStatus() const;
    // Off: the program ends only when asked (the start-up probe's idle states).
    void setQuitsWhenIdle(bool quits) { m_quitsWhenIdle = quits; }

private:
    void schedulerDidChange(const Scheduler&) override { quitWhenIdleLater(); }
    void registryDidChange() override { quitWhenIdleLater(); }
    void quitWhenIdleLater();
    void quitWhenIdle();

    SchedulerController m_registry;
    TimerWindows m_windows { m_registry };
    TimerAutomationHandler m_automation;
    StatusBarMenu m_statusBarMenu;
    AppDelegate m_delegate;
    bool m_quitsWhenIdle = true;
};
