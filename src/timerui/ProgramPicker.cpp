/*
 * Lists the user's running processes in a three-column tree and lets the user pick the program a
 * timer waits for. refresh reads and sorts the processes, moves the choice to endedChoice when its
 * process no longer runs, then fill rebuilds the rows; fill also runs on every search edit.
 * Selecting a row maps its stored PID back to a process and sets chosen, which signals
 * chosenChanged. showWatched switches to a locked one-row view of a watched program. The refresh
 * timer exists only while the widget shows.
 */
#include "timerui/ProgramPicker.h"

#include "platform/DateComponentsFormatter.h"
#include "platform/Platform.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int identityRole = Qt::UserRole;

bool matches(const ProcessInfo& process, const QString& search)
{
    // An empty search matches everything; the PID matches only by prefix, so "12" finds 123 but
    // not 312, while name and command line match anywhere, ignoring case.
    return search.isEmpty() || process.name.contains(search, Qt::CaseInsensitive)
        || QString::number(process.identity.pid).startsWith(search)
        || process.commandLine.contains(search, Qt::CaseInsensitive);
}

} // namespace

ProgramPicker::ProgramPicker(QWidget* parent)
    : QWidget(parent)
    , m_search(new QLineEdit(this))
    , m_list(new QTreeWidget(this))
{
    m_search->setPlaceholderText(tr("Search by name, PID or command", "Program list"));
    m_search->setAccessibleName(tr("Search programs", "Program list"));
    m_search->setClearButtonEnabled(true);

    m_list->setAccessibleName(tr("Programs", "Program list"));
    m_list->setAccessibleDescription(tr("The timer acts when the chosen program ends", "Program list"));
    m_list->setColumnCount(3);
    m_list->setHeaderLabels(
        { tr("Program", "Program list"), tr("PID", "Program list"), tr("Running for", "Program list") });
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(PidColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(RunningColumn, QHeaderView::ResizeToContents);
    m_list->setMinimumSize(320, 180);

    connect(m_search, &QLineEdit::textChanged, this, [this] { fill(); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] { selectionChanged(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_search);
    layout->addWidget(m_list);
}

ProgramPicker::~ProgramPicker() = default;

void ProgramPicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    // Only while it shows: a hidden window costs no wake-up.
    if (!m_refreshTimer)
        m_refreshTimer = Platform::runLoop().repeating(refreshInterval, [this] { refresh(); });
}

void ProgramPicker::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Dropping the handle stops the repeating refresh.
    m_refreshTimer.reset();
}

void ProgramPicker::showWatched(const std::optional<WatchedProgram>& program)
{
    if (program == m_watched)
        return;
    m_watched = program;
    // While a program is watched, search and list are disabled; an empty optional enables them
    // again, and fill then lists the matching processes.
    m_search->setEnabled(!m_watched);
    m_list->setEnabled(!m_watched);
    fill();
}

void ProgramPicker::refresh()
{
    m_processes = Platform::processWatcher().userProcesses();
    // Sorted by name ignoring case, ties by PID, so instances of one program keep a steady order
    // across refreshes.
    std::sort(m_processes.begin(), m_processes.end(), [](const ProcessInfo& a, const ProcessInfo& b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.identity.pid < b.identity.pid;
    });
    if (m_chosen) {
        const bool runs = std::any_of(m_processes.begin(), m_processes.end(),
            [this](const ProcessInfo& process) { return process.identity == m_chosen->identity; });
        // A chosen process missing from the new list moves to endedChoice; setChosen then clears
        // the choice and signals.
        if (!runs) {
            m_endedChoice = m_chosen;
            setChosen(std::nullopt);
        }
    }
    fill();
}

void ProgramPicker::fill()
{
    // Makes selectionChanged ignore the selection changes that clear and addRow cause.
    m_filling = true;
    // The scroll position is restored afterwards so the periodic rebuild does not jump the list
    // back to the top.
    const int scrolled = m_list->verticalScrollBar()->value();
    m_list->clear();
    if (m_watched) {
        const auto found = std::find_if(m_processes.begin(), m_processes.end(),
            [this](const ProcessInfo& process) { return process.identity == m_watched->identity; });
        ProcessInfo shown;
        shown.identity = m_watched->identity;
        shown.name = m_watched->name;
        // A watched program that has ended is still shown, from its stored identity and name, with
        // "ended" in place of its running time.
        addRow(found == m_processes.end() ? shown : *found, found != m_processes.end());
    } else {
        const QString search = m_search->text().trimmed();
        for (const ProcessInfo& process : m_processes) {
            if (matches(process, search))
                addRow(process, true);
        }
    }
    m_list->verticalScrollBar()->setValue(scrolled);
    m_filling = false;
}

void ProgramPicker::addRow(const ProcessInfo& process, bool running)
{
    auto* item = new QTreeWidgetItem(m_list);
    item->setText(NameColumn, process.name);
    item->setText(PidColumn, QString::number(process.identity.pid));
    item->setText(RunningColumn,
        running ? DateComponentsFormatter::durationText(process.runningSeconds)
                : tr("ended", "Program list"));
    item->setTextAlignment(PidColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(RunningColumn, Qt::AlignRight | Qt::AlignVCenter);
    const QString tip = process.commandLine.isEmpty() ? process.name : process.commandLine;
    for (int column = 0; column < m_list->columnCount(); ++column)
        item->setToolTip(column, tip);
    // Only the PID is stored; selectionChanged looks the full process up again by it.
    item->setData(NameColumn, identityRole, QVariant::fromValue(process.identity.pid));
    const WatchedProgram program = WatchedProgram::of(process);
    // Selected when it is the watched program, or, when nothing is watched, the chosen one.
    if ((m_watched && *m_watched == program) || (!m_watched && m_chosen && *m_chosen == program)) {
        item->setSelected(true);
        m_list->setCurrentItem(item);
    }
}

void ProgramPicker::selectionChanged()
{
    if (m_filling || m_watched)
        return;
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        // A search that hides the chosen row keeps it chosen.
        return;
    }
    // The first process with that PID is used; a PID no longer in the list changes nothing.
    const qint64 pid = selected.first()->data(NameColumn, identityRole).toLongLong();
    const auto found = std::find_if(m_processes.begin(), m_processes.end(),
        [pid](const ProcessInfo& process) { return process.identity.pid == pid; });
    if (found != m_processes.end()) {
        // A fresh choice forgets the ended one.
        m_endedChoice.reset();
        setChosen(WatchedProgram::of(*found));
    }
}

void ProgramPicker::setChosen(const std::optional<WatchedProgram>& chosen)
{
    // An unchanged choice sends no chosenChanged.
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    Q_EMIT chosenChanged();
}
