#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class QPushButton;
class QTableWidget;
class Scheduler;

// The running-timers window's content: one row per timer of the registry, taken when the view is about
// to be shown (a snapshot), with the time left of each running one; a double click shows that timer's
// window, and "New Timer" opens a new one.
class RestoreViewController : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maximumVisibleRows = 5;

    explicit RestoreViewController(QWidget* parent = nullptr);

    QTableWidget* timerTable() const { return m_timerTable; }
    QPushButton* newTimerButton() const { return m_newTimerButton; }
    const std::vector<std::shared_ptr<Scheduler>>& schedulers() const { return m_schedulers; }

    void viewWillAppear();
    void viewWillDisappear();
    void tableViewDoubleClicked(int row);
    void newTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void reloadTable();
    void setAccessibleText(int row, const QString& text);

    QTableWidget* m_timerTable;
    QPushButton* m_newTimerButton;
    std::vector<std::shared_ptr<Scheduler>> m_schedulers;
};
