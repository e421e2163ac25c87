#pragma once

#include "scripts/DropFileView.h"
#include "scripts/TimerTableCellView.h"

#include <QString>
#include <QWidget>

#include <vector>

class QPushButton;
class QTableWidget;
class ScriptActionDelegate;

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

    Setting setting() const { return m_setting; }
    void setDelegate(ScriptActionDelegate* delegate) { m_delegate = delegate; }

    const std::vector<ScriptRow>& appleScriptTableContent() const { return m_appleScriptTableContent; }
    QTableWidget* tableView() const { return m_tableView; }
    QPushButton* openScriptFolderButton() const { return m_openScriptFolder; }
    QPushButton* addScriptButton() const { return m_addScript; }
    QPushButton* selectScriptButton() const { return m_selectScript; }
    DropFileView* dropView() const { return m_dropView; }
    // The items of a script row; nothing for the example row.
    TimerTableCellView cellAt(int row) const;

    // Lists the script files of the folder, each with its record (made on first sight), sorted by
    // name; an alert when the folder or the store fails.
    void loadTableContent();
    bool lastLoadFailed() const { return m_lastLoadFailed; }

    void scriptTableView();
    void selectScript();
    void setFavorite(const TimerTableCellView& cell);
    void editDocument(const TimerTableCellView& cell);
    void newDocument();
    void fileDroppedWithUrl(const QString& path) override;

Q_SIGNALS:
    // The popover closes.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reloadTable();
    // A click or Enter on a row's Edit or on the example row; false when it does nothing there.
    bool itemChosen(int row, int column);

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
