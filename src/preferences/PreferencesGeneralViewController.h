#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Stepper;

class SchedulerController;

// The General pane: the notification's lead time, display sleep, start at login, the status item and
// the reset of every setting. The settings store is its only state.
class PreferencesGeneralViewController : public QWidget
{
    Q_OBJECT

public:
    // What the pane does to the status item, which lives above this room.
    struct StatusItem
    {
        std::function<void()> add;
        std::function<void()> remove;
        // Whether the desktop has a status area at all.
        std::function<bool()> available;
    };

    // The lead time's range and step, in seconds.
    static constexpr int minimumSeconds = 0;
    static constexpr int maximumSeconds = 3600;
    static constexpr int secondsStep = 5;

    // `registry`: the timers whose display assertion follows the setting; none for no timers.
    explicit PreferencesGeneralViewController(
        StatusItem statusItem, SchedulerController* registry = nullptr, QWidget* parent = nullptr);

    void viewWillAppear();
    void setSettingsState();

    void handleNotify();
    void handleSetStepper();
    void handlePreventDisplaySleep();
    void handleStartAtLogin();
    void handleShowStatusBarItem();
    // Asks first.
    void resetToFactorySettings();

    QLineEdit* notifyStepperTextField() const { return m_notifyStepperTextField; }
    Stepper* notifyStepper() const { return m_notifyStepper; }
    QCheckBox* preventDisplaySleep() const { return m_preventDisplaySleep; }
    QCheckBox* startAtLogin() const { return m_startAtLogin; }
    QCheckBox* showStatusBarItem() const { return m_showStatusBarItem; }
    QLabel* noStatusAreaLabel() const { return m_noStatusArea; }
    // Why the last switch of start at login failed; hidden after one that worked.
    QLabel* startAtLoginProblemLabel() const { return m_startAtLoginProblem; }
    QPushButton* resetButton() const { return m_reset; }

private:
    void releaseDisplaySleep();
    void switchLoginItem(bool on);

    StatusItem m_statusItem;
    SchedulerController* m_registry;
    QLineEdit* m_notifyStepperTextField;
    Stepper* m_notifyStepper;
    QCheckBox* m_preventDisplaySleep;
    QCheckBox* m_startAtLogin;
    QCheckBox* m_showStatusBarItem;
    QLabel* m_startAtLoginProblem;
    QLabel* m_noStatusArea;
    QPushButton* m_reset;
};
