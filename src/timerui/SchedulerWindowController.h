#pragma once

#include "persistence/TimerMode.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QMainWindow;
class QMenu;
class QToolButton;
class Scheduler;
class SchedulerViewController;
class TimerWindows;

// The window of one timer: the timer view as content, the mode button at the top right corner (window
// managers draw the title bar, so it sits in the window's own menu bar) and the main menu with the
// commands of `windows`, which made it.
class SchedulerWindowController : public QObject
{
    Q_OBJECT

public:
    explicit SchedulerWindowController(TimerWindows& windows);
    ~SchedulerWindowController() override;

    QMainWindow* window() const { return m_window.get(); }
    SchedulerViewController* viewController() const { return m_viewController; }
    QToolButton* modeButton() const { return m_modeButton; }
    QMenu* modeMenu() const { return m_modeMenu; }
    // The items of the modes, in the order of allTimerModes.
    QAction* modeItem(TimerMode mode) const;

    void menuWillOpen();
    void modeSelected(QAction* item);
    void setModeButtonEnabled(bool enabled);

    // The view holds the timer and becomes its delegate.
    void setScheduler(const std::shared_ptr<Scheduler>& scheduler);
    void showWindow();
    // Shows the mode's image on the mode button.
    void setModeImage(TimerMode mode);
    // The window takes the size of its content again (a mode shows a list in the picker's place).
    void fitWindowToContent();
    bool isWindowVisible() const;
    // Called when the user has closed the window.
    void setWindowDidClose(std::function<void()> handler);

    // Where the next window opens: each one a little below and to the right of the previous one.
    static QPoint cascadePoint();

private:
    class Window;

    void buildMainMenu();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TimerWindows& m_windows;
    std::unique_ptr<QMainWindow> m_window;
    SchedulerViewController* m_viewController;
    QToolButton* m_modeButton;
    QWidget* m_modeButtonPlace;
    QMenu* m_modeMenu;
    std::function<void()> m_windowDidClose;
    bool m_placed = false;
};
