/*
 * Builds the script list widget and keeps it in step with the scripts folder and the script store.
 * loadTableContent reads the folder, makes a store record for each script file it has not seen,
 * sorts the rows and calls reloadTable. reloadTable turns m_appleScriptTableContent into table
 * rows, one for one. Clicks, Enter, the favourite boxes and Select act on a row through cellAt and
 * that vector. The list is loaded again on construction, when a document is saved, after a file is
 * dropped, and when callers such as ScriptWindow ask for it.
 */
#include "scripts/ScriptViewController.h"

#include "persistence/ScriptsModel.h"
#include "platform/Alerts.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "scripts/Document.h"
#include "scripts/DocumentController.h"
#include "scripts/GlobalActions.h"
#include "scripts/ScriptsFolder.h"
#include "scripts/TimerTableCellView.h"
#include "timerui/ScriptActionDelegate.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Empty when the file can't be opened or its bytes are not valid UTF-8. The stateless decoder also
// treats a sequence cut off at the end as an error.
std::optional<QString> utf8Text(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Logs the message and shows it in a modal critical alert, so the call returns only once the alert
// is closed.
void showErrorAlert(const QString& description)
{
    Log::system(description);
    AlertContent content;
    content.style = AlertContent::Style::Critical;
    content.messageText = description;
    Platform::alerts().make(content)->runModal();
}

} // namespace

ScriptViewController::ScriptViewController(Setting setting, QWidget* parent)
    : QWidget(parent)
    , m_setting(setting)
    , m_dropView(new DropFileView(this))
    , m_tableView(new QTableWidget(0, TimerTableCellView::ColumnCount, m_dropView))
    , m_openScriptFolder(new QPushButton(tr("Open Scripts Folder", "Script manager"), m_dropView))
    , m_addScript(new QPushButton(tr("New Script", "Script manager"), m_dropView))
    , m_selectScript(new QPushButton(tr("Select", "Script manager"), m_dropView))
{
    m_tableView->setAccessibleName(tr("Scripts", "Script manager"));
    m_tableView->horizontalHeader()->hide();
    m_tableView->verticalHeader()->hide();
    // The favourite, kind and edit columns take their contents' width, and the name column takes
    // the rest.
    for (int column : { TimerTableCellView::FavoriteColumn, TimerTableCellView::KindColumn,
             TimerTableCellView::EditColumn })
        m_tableView->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_tableView->horizontalHeader()->setSectionResizeMode(
        TimerTableCellView::NameColumn, QHeaderView::Stretch);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setShowGrid(false);
    m_tableView->setMinimumSize(280, 200);
    m_tableView->setToolTip(
        tr("Drop a script file here to copy it into the scripts folder", "Script manager"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_openScriptFolder);
    buttons->addWidget(m_addScript);
    buttons->addStretch(1);
    buttons->addWidget(m_selectScript);
    auto* dropLayout = new QVBoxLayout(m_dropView);
    dropLayout->addWidget(m_tableView, 1);
    dropLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dropView);

    // Only a popover hands a script on; it can once a row is chosen.
    m_selectScript->setDefault(setting == Setting::Popover);
    // Select stays disabled until scriptTableView sees a current row; reloadTable disables it
    // again.
    m_selectScript->setEnabled(false);
    m_selectScript->setVisible(setting == Setting::Popover);

    connect(m_openScriptFolder, &QPushButton::clicked, this, [] { GlobalActions::openScriptFolder(); });
    connect(m_addScript, &QPushButton::clicked, this, [this] { newDocument(); });
    connect(m_selectScript, &QPushButton::clicked, this, [this] { selectScript(); });
    // A click first enables Select, then acts on Edit or on the example row.
    connect(m_tableView, &QTableWidget::cellClicked, this, [this](int row, int column) {
        scriptTableView();
        itemChosen(row, column);
    });
    // Enter on the table is handled in eventFilter.
    m_tableView->installEventFilter(this);
    // itemChanged fires for any change to an item; only a change in the favourite column is
    // written to the store.
    connect(m_tableView, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == TimerTableCellView::FavoriteColumn)
            setFavorite(cellAt(item->row()));
    });
    connect(m_tableView, &QTableWidget::itemSelectionChanged, this, [this] { scriptTableView(); });

    // A script saved from an editor shows at once in every open list.
    if (DocumentController* documents = DocumentController::shared())
        connect(documents, &DocumentController::documentSaved, this, [this] { loadTableContent(); });

    // viewDidLoad
    loadTableContent();
    m_dropView->setDelegate(this);
}

TimerTableCellView ScriptViewController::cellAt(int row) const
{
    return TimerTableCellView::at(m_tableView, row);
}

void ScriptViewController::loadTableContent()
{
    m_appleScriptTableContent.clear();
    bool listed = false;
    std::optional<QString> failure;
    // A folder that can't be found or made leaves no scripts, so only the example row shows, after
    // the alert.
    const auto folder = ScriptsFolder::findOrCreate();
    if (!folder) {
        failure = folder.error().localizedDescription();
    } else {
        // Unsorted, because the sort below sets the order. Directories are listed too, since
        // isScriptFile decides by name alone; a directory gets a record with no content.
        const QFileInfoList entries
            = QDir(*folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo& entry : entries) {
            if (!ScriptsFolder::isScriptFile(entry))
                continue;
            // A store handle is made per entry. When the store can't be opened, the loop stops and
            // keeps the rows found so far.
            auto model = ScriptsModel::make();
            if (!model) {
                failure = model.error().localizedDescription();
                break;
            }
            // The record is looked up by file name, and the first match is used.
            std::optional<Scripts> script = model->getByName(entry.fileName()).first();
            if (!script) {
                // First sight of this file: a record with its name and, for a file, its UTF-8
                // text, or empty text when the file can't be read as UTF-8.
                script.emplace();
                script->name = entry.fileName();
                if (entry.isFile())
                    script->content = utf8Text(entry.filePath()).value_or(QString());
                if (auto added = model->add(*script); !added) {
                    failure = added.error().localizedDescription();
                    break;
                }
            }
            // The fields follow ScriptRow's order: name, favourite, id, and false for example.
            m_appleScriptTableContent.push_back({ script->name, script->favorited, script->id, false });
            listed = true;
        }
    }
    // By name as people read names; the same name's kinds side by side.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(m_appleScriptTableContent.begin(), m_appleScriptTableContent.end(),
        [&collator](const ScriptRow& a, const ScriptRow& b) {
            const int byName
                = collator.compare(ScriptsFolder::displayName(a.name), ScriptsFolder::displayName(b.name));
            // Example: "Backup.scpt" and "backup.sh" both show as Backup when case is ignored, so
            // the full names decide and the two stay side by side; "Alarm.scpt" sorts before both.
            return byName != 0 ? byName < 0 : collator.compare(a.name, b.name) < 0;
        });
    // The alert is modal and runs before the table is refilled.
    if (failure)
        showErrorAlert(*failure);
    // The example row appears only when no script was listed, which includes a failure before the
    // first script.
    if (!listed)
        m_appleScriptTableContent.push_back({ tr("Example Scripts", "Script manager"), 0, QString(), true });
    reloadTable();
    // ScriptWindow reads this to skip the reload that the closing alert's activation would cause.
    m_lastLoadFailed = failure.has_value();
}

void ScriptViewController::reloadTable()
{
    // Filling the favourite boxes is no click on them.
    const QSignalBlocker filling(m_tableView);
    m_tableView->clearContents();
    // Spans are cleared so that an earlier example row's span does not cover a script row at the
    // same index.
    m_tableView->clearSpans();
    m_tableView->setRowCount(int(m_appleScriptTableContent.size()));
    for (int row = 0; row < m_tableView->rowCount(); ++row) {
        const ScriptRow& content = m_appleScriptTableContent.at(size_t(row));
        if (!content.example) {
            // TimerTableCellView::make fills the cells of a script row.
            TimerTableCellView::make(m_tableView, row, content);
            continue;
        }
        auto* example = new QTableWidgetItem(ScriptsFolder::displayName(content.name));
        example->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        example->setTextAlignment(Qt::AlignCenter);
        example->setForeground(m_tableView->palette().brush(QPalette::Link));
        example->setToolTip(tr("Open the example scripts that come with Quillet", "Script manager"));
        m_tableView->setItem(row, 0, example);
        // The example row is one item spanning every column, drawn in the link colour.
        m_tableView->setSpan(row, 0, 1, TimerTableCellView::ColumnCount);
    }
    m_tableView->resizeRowsToContents();
    // The rows are new, so Select waits for the next click or selection change.
    if (m_setting == Setting::Popover)
        m_selectScript->setEnabled(false);
}

bool ScriptViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Enter does on the current item what a click does; a double click is not a second click.
    if (watched == m_tableView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Elsewhere Enter is left to the popover's Select.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && itemChosen(m_tableView->currentRow(), m_tableView->currentColumn()))
            return true;
    }
    // Other events, and any Enter that itemChosen declined, go on to the table.
    return QWidget::eventFilter(watched, event);
}

bool ScriptViewController::itemChosen(int row, int column)
{
    // The range check also covers -1, the current row when there is none.
    if (row < 0 || row >= int(m_appleScriptTableContent.size()))
        return false;
    // The example row responds in any column.
    if (m_appleScriptTableContent.at(size_t(row)).example) {
        GlobalActions::openExampleScripts();
        return true;
    }
    // On a script row only the Edit column acts; the other columns return false, so Enter falls
    // through.
    if (column != TimerTableCellView::EditColumn)
        return false;
    editDocument(cellAt(row));
    return true;
}

void ScriptViewController::scriptTableView()
{
    // Only the popover's Select is ever enabled; in a window it stays hidden and disabled.
    if (m_setting == Setting::Popover && m_tableView->currentRow() >= 0)
        m_selectScript->setEnabled(true);
}

void ScriptViewController::selectScript()
{
    const int row = m_tableView->currentRow();
    if (row < 0 || row >= int(m_appleScriptTableContent.size()))
        return;
    const ScriptRow& chosen = m_appleScriptTableContent.at(size_t(row));
    // The example row is no script: nothing to hand on.
    if (!chosen.example && m_delegate)
        m_delegate->didSelectScript(ActionsList::Script(chosen.id));
    // The popover closes even when nothing was handed on, as after the example row.
    Q_EMIT closeRequested();
}

void ScriptViewController::setFavorite(const TimerTableCellView& cell)
{
    // An empty cell, as for the example row, is ignored.
    if (!cell)
        return;
    const bool checked = cell.itemFavorite->checkState() == Qt::Checked;
    auto model = ScriptsModel::make();
    // Favourited is stored as 1 or 0. A store that can't be opened skips the write, and that
    // counts as a failure.
    const bool written = model && model->setFavorited(cell.itemId, checked ? 1 : 0);
    if (!written) {
        // The box goes back to its state before the change without emitting itemChanged, which
        // would call setFavorite again.
        const QSignalBlocker flipping(m_tableView);
        cell.itemFavorite->setCheckState(checked ? Qt::Unchecked : Qt::Checked);
    }
}

void ScriptViewController::editDocument(const TimerTableCellView& cell)
{
    if (!cell)
        return;
    auto model = ScriptsModel::make();
    if (!model) {
        Log::out(model.error().localizedDescription());
        return;
    }
    // The record supplies the file name, and the file is opened under that name in the scripts
    // folder.
    const std::optional<Scripts> script = model->get(cell.itemId);
    if (!script) {
        Log::out(QStringLiteral("The script %1 is unavailable: it has no record").arg(cell.itemId));
        return;
    }
    if (DocumentController* documents = DocumentController::shared())
        documents->openDocument(ScriptsFolder::filePath(script->name), true);
}

void ScriptViewController::newDocument()
{
    if (DocumentController* documents = DocumentController::shared())
        documents->newDocument();
}

void ScriptViewController::fileDroppedWithUrl(const QString& path)
{
    DocumentController* documents = DocumentController::shared();
    if (!documents)
        return;
    // This is decided before opening, by comparing file identities, so the close below spares a
    // document the user already had open.
    const bool wasOpen = std::any_of(
        documents->documents().begin(), documents->documents().end(), [&path](const auto& open) {
            return open->filePath() && QFileInfo(*open->filePath()) == QFileInfo(path);
        });
    Document* document = documents->openDocument(path, false);
    if (!document)
        return;
    // A failed save leaves the list as it was but still closes a document opened just for the
    // drop.
    if (documents->saveDocumentTo(document))
        loadTableContent();
    // Opened only to be copied: it goes again unless the user had it open.
    if (!wasOpen)
        documents->closeDocument(document);
}
