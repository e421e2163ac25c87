#pragma once

#include "scripts/DropFileView.h"

#include <QString>
#include <QWidget>

#include <vector>

class QAccessibleInterface;
class QObject;
class QPushButton;
class QTableWidget;
class ScriptActionDelegate;
class TimerTableCellView;

// A row of the script list: a script's record, or the example row shown when there is no script.
struct ScriptRow
{
    QString name;
    int favorite = 0;
    QString id;
    bool example = false;
};

// The script manager: the scripts of the scripts folder with their favourite boxes and edit buttons,
// new script, open the folder, files dropped to copy into the folder, and in a popover the select
// button that hands a script to its delegate.
class ScriptViewController : public QWidget, public DropFileViewDelegate
{
    Q_OBJECT

public:
    enum class Setting { Window, Popover };

    explicit ScriptViewController(Setting setting, QWidget* parent = nullptr);

    // The list's rows are widgets, which a table's accessible view leaves out: this accessibility
    // factory shows the list and each row as plain widgets, so that a screen reader reaches each row's
    // name, favourite box and Edit button. Installed before the first list is made.
    static QAccessibleInterface* accessibleRows(const QString& className, QObject* object);

    Setting setting() const { return m_setting; }
    void setDelegate(ScriptActionDelegate* delegate) { m_delegate = delegate; }

    const std::vector<ScriptRow>& appleScriptTableContent() const { return m_appleScriptTableContent; }
    QTableWidget* tableView() const { return m_tableView; }
    QPushButton* openScriptFolderButton() const { return m_openScriptFolder; }
    QPushButton* addScriptButton() const { return m_addScript; }
    QPushButton* selectScriptButton() const { return m_selectScript; }
    DropFileView* dropView() const { return m_dropView; }
    // The cell of a script row; nothing for the example row.
    TimerTableCellView* cellAt(int row) const;

    // Lists the script files of the folder, each with its record (made on first sight), sorted by
    // name; an alert when the folder or the store fails.
    void loadTableContent();
    bool lastLoadFailed() const { return m_lastLoadFailed; }

    void scriptTableView();
    void selectScript();
    void setFavorite(TimerTableCellView* cell);
    void editDocument(TimerTableCellView* cell);
    void newDocument();
    void fileDroppedWithUrl(const QString& path) override;

Q_SIGNALS:
    // The popover closes.
    void closeRequested();

private:
    void reloadTable();
    QWidget* makeCell(int row);

    Setting m_setting;
    ScriptActionDelegate* m_delegate = nullptr;
    std::vector<ScriptRow> m_appleScriptTableContent;
    DropFileView* m_dropView;
    QTableWidget* m_tableView;
    QPushButton* m_openScriptFolder;
    QPushButton* m_addScript;
    QPushButton* m_selectScript;
    bool m_lastLoadFailed = false;
};
