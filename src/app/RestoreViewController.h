#pragma once

#include "engine/SchedulerController.h"

#include <QWidget>

#include <memory>
#include <vector>

class QPushButton;
class QTableWidget;
class Scheduler;
class TimerWindows;

// The running-timers window's content: one row per timer of the registry with the time left of each
// running one, following the registry while it shows; a double click shows that timer's window, "Stop"
// stops the selected timers as their windows' Stop does, and "New Timer" opens a new one.
class RestoreViewController : public QWidget, private SchedulerObserver
{
    Q_OBJECT

public:
    static constexpr int maximumVisibleRows = 5;

    explicit RestoreViewController(TimerWindows& windows, QWidget* parent = nullptr);
    ~RestoreViewController() override;

    QTableWidget* timerTable() const { return m_timerTable; }
    QPushButton* newTimerButton() const { return m_newTimerButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    const std::vector<std::shared_ptr<Scheduler>>& schedulers() const { return m_schedulers; }

    void viewWillAppear();
    void viewWillDisappear();
    void tableViewDoubleClicked(int row);
    void newTimer();
    void stopSelected();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void schedulerDidChange(const Scheduler& scheduler) override;
    void registryDidChange() override;
    // The rows anew when the registry's timers are others than those shown; idempotent.
    void render();
    void reloadTable();
    // -1 for a timer without a row.
    int rowOf(const Scheduler& scheduler) const;
    void setAccessibleText(int row, const QString& text);
    std::vector<std::shared_ptr<Scheduler>> selectedRunning() const;
    void renderStopButton();

    TimerWindows& m_windows;
    QTableWidget* m_timerTable;
    QPushButton* m_newTimerButton;
    QPushButton* m_stopButton;
    std::vector<std::shared_ptr<Scheduler>> m_schedulers;
    bool m_shown = false;
};
