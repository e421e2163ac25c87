#pragma once

#include "platform/RunLoop.h"

#include <QWidget>

#include <memory>

class QLabel;
class Scheduler;

// One timer of the running-timers window: the action's name ("New Timer" before its first start) and,
// while it runs, the time left from its current date, refreshed twice a second.
class RestoreTableCellView : public QWidget
{
    Q_OBJECT

public:
    explicit RestoreTableCellView(const std::shared_ptr<Scheduler>& scheduler, QWidget* parent = nullptr);
    ~RestoreTableCellView() override;

    QLabel* timerLabel() const { return m_timerLabel; }
    QLabel* remainingLabel() const { return m_remainingLabel; }
    // Stops the refresh.
    void stop() { m_timer.reset(); }
    // Shows the timer as it is now; the refresh runs while it runs.
    void render();

private:
    std::weak_ptr<Scheduler> m_scheduler;
    QLabel* m_timerLabel;
    QLabel* m_remainingLabel;
    std::unique_ptr<RunLoopTimer> m_timer;
};
