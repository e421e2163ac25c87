#pragma once

#include "engine/SchedulerStateDelegate.h"
#include "engine/TimerSpec.h"
#include "persistence/ActionsList.h"
#include "persistence/TimerMode.h"
#include "platform/RunLoop.h"
#include "timerui/DailySelectorViewController.h"
#include "timerui/ScriptActionDelegate.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class DatePicker;
class ProgramPicker;
class QMenu;
class QPushButton;
class Scheduler;
class SchedulerWindowController;
class SegmentedControl;
class UserNotification;

// The content of a timer window: the time picker, the action selector, the mode label and the start
// button. Start turns the picker and the mode into the timer's `TimerSpec` and starts the timer; Stop stops
// it. Everything it shows comes from the timer in one pass, render(), which any change of the timer,
// the window's showing or hiding, and its refresh timers call: a running countdown counts down in the
// picker, a running clock-time timer shows its date; the mode label shows the other figure. While the
// timer is stopped the picker holds what the user is setting, and nothing is written to the timer
// until Start.
class SchedulerViewController : public QWidget, public SchedulerStateDelegate, public ScriptActionDelegate
{
    Q_OBJECT

public:
    explicit SchedulerViewController(QWidget* parent = nullptr);
    ~SchedulerViewController() override;

    const std::shared_ptr<Scheduler>& scheduler() const { return m_scheduler; }
    // The view holds the timer and becomes its delegate.
    void setScheduler(std::shared_ptr<Scheduler> scheduler);
    void setWindowController(SchedulerWindowController* window) { m_window = window; }

    // "In 01:20:00" for clock-time modes, "At 23:00:00" for countdowns, in the user's language.
    static QString label(TimerMode mode, const QString& figure);
    // What Start would start: the timer's mode and days with the picker's value.
    TimerSpec pickedSpec() const;
    // The days as the mode label's tooltip says them, Monday first: "Mon–Fri", "Mon, Wed, Sat".
    static QString daysText(const TimerDays& days);

    DatePicker* timePicker() const { return m_timePicker; }
    // In the picker's place in ProgramEnd mode.
    ProgramPicker* programPicker() const { return m_programPicker; }
    SegmentedControl* actionMenu() const { return m_actionMenu; }
    QPushButton* startButton() const { return m_startButton; }
    QPushButton* modeLabel() const { return m_modeLabel; }
    QMenu* customActionMenu() const { return m_customActionMenu; }
    DailySelectorViewController* dailySelector() const { return m_dailySelector; }
    // Whether the refresh timers run: the label's, the countdown's and the failsafe's.
    bool refreshesCountdown() const { return bool(m_countdownTimer); }
    bool watchesForAMissedRun() const { return bool(m_failsafeTimer); }

    // Sets every part of the view from the timer and the window's visibility; idempotent.
    void render();

    void actionMainSelector(int segment);
    void actionCustomSelector(const QString& scriptId);
    void openDailySelector();
    void setCountDownTimer();
    void startButtonClicked();
    void didSelectScript(const ActionsList& action) override;
    // The script manager in a popover over the action selector's last segment; nothing when no room
    // registered it.
    void openScriptManager();
    ScriptManagerPopover* scriptManagerPopover() const { return m_scriptManagerPopover.get(); }
    QAction* scriptManagerItem() const { return m_scriptManagerItem; }
    void menuWillOpen();
    void menuDidClose();

    void timerDidChange() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Return presses a focused button, else Start, drawn as the default: outside a dialog Qt gives that
    // frame no key. Never Stop, unless the button itself has the focus: a stray Return in the picker
    // must not end a running timer.
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QString lastSegmentToolTip();

    // What the last render showed: a change of it is a step to show once (a run that ended, a new mode).
    struct Shown
    {
        bool rendered = false;
        bool running = false;
        TimerMode mode = TimerMode::Relative;
        std::optional<ActionsList> action;
    };

    void renderPicker(const Shown& before);
    void renderModeLabel();
    void renderActionSelector();
    void renderRefreshTimers();
    // ProgramEnd mode: the program list in the picker's place, and the label's text while the run
    // waits for its program.
    void renderProgramPicker(const Shown& before);
    QString programModeLabel() const;
    void failsafeTick();
    QDateTime startOfToday() const;

    std::shared_ptr<Scheduler> m_scheduler;
    SchedulerWindowController* m_window = nullptr;
    Shown m_shown;

    DatePicker* m_timePicker;
    ProgramPicker* m_programPicker;
    QSize m_modeLabelSize;
    SegmentedControl* m_actionMenu;
    QPushButton* m_startButton;
    QPushButton* m_modeLabel;
    QMenu* m_customActionMenu;
    QAction* m_scriptManagerItem;
    QPointer<DailySelectorViewController> m_dailySelector;

    std::unique_ptr<RunLoopTimer> m_countdownTimer;
    std::unique_ptr<RunLoopTimer> m_failsafeTimer;
    std::unique_ptr<RunLoopTimer> m_modeLabelTimer;
    std::shared_ptr<UserNotification> m_failsafeNotification;
    std::unique_ptr<ScriptManagerPopover> m_scriptManagerPopover;
};
