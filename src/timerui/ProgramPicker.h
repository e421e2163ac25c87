#pragma once

#include "persistence/WatchedProgram.h"
#include "platform/ProcessWatcher.h"
#include "platform/RunLoop.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QTreeWidget;

// The picker's place in a timer window of ProgramEnd mode: the user's running programs, each with its
// PID and how long it has run (its command line as tooltip), narrowed by a search field over name,
// PID and command line, and read again every two seconds while it shows. A running timer's window
// shows the program it waits for alone, and nothing can be chosen.
class ProgramPicker final : public QWidget
{
    Q_OBJECT

public:
    explicit ProgramPicker(QWidget* parent = nullptr);
    ~ProgramPicker() override;

    // The program chosen, while it runs.
    const std::optional<WatchedProgram>& chosen() const { return m_chosen; }
    // The program that was chosen until the list found it ended.
    const std::optional<WatchedProgram>& endedChoice() const { return m_endedChoice; }
    // Shows `program` alone, not to be changed; nothing gives the list back.
    void showWatched(const std::optional<WatchedProgram>& program);
    // Reads the programs again.
    void refresh();

    QLineEdit* searchField() const { return m_search; }
    QTreeWidget* list() const { return m_list; }

    static constexpr double refreshInterval = 2.0;

Q_SIGNALS:
    void chosenChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum Column { NameColumn, PidColumn, RunningColumn };

    void fill();
    void addRow(const ProcessInfo& process, bool running);
    void selectionChanged();
    void setChosen(const std::optional<WatchedProgram>& chosen);

    QLineEdit* m_search;
    QTreeWidget* m_list;
    std::vector<ProcessInfo> m_processes;
    std::optional<WatchedProgram> m_chosen;
    std::optional<WatchedProgram> m_endedChoice;
    std::optional<WatchedProgram> m_watched;
    std::unique_ptr<RunLoopTimer> m_refreshTimer;
    bool m_filling = false;
};
