#pragma once

#include "persistence/ActionsList.h"
#include "persistence/Records.h"
#include "timerui/ScriptActionDelegate.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class DatePicker;
class PrefabTableCellView;
class QAction;
class QListWidget;
class QMenu;
class QPushButton;
class SegmentedControl;

// The preset timers: an action and a length make a preset, one row each, with a remove button. The
// status menu's "Prefab" submenu starts them.
class PreferencesPrefabsViewController : public QWidget, public ScriptActionDelegate
{
    Q_OBJECT

public:
    explicit PreferencesPrefabsViewController(QWidget* parent = nullptr);
    ~PreferencesPrefabsViewController() override;

    // An action is chosen and the length is not 00:00:00.
    bool canStart() const;

    int numberOfRows() const { return m_prefabs ? int(m_prefabs->size()) : 0; }
    PrefabTableCellView* cellForRow(int row) const;

    void setAction(int segment);
    void actionCustomSelector(const QString& scriptId);
    // From the script manager.
    void didSelectScript(const ActionsList& action) override;
    // The script manager as a popover over the last segment.
    void openScriptManager();
    void setTime();
    void addPrefab();
    void removePrefab(PrefabTableCellView* cell);

    SegmentedControl* actionSelector() const { return m_actionSelector; }
    DatePicker* timePicker() const { return m_timePicker; }
    QPushButton* addButton() const { return m_add; }
    QListWidget* prefabTable() const { return m_prefabTable; }
    QMenu* customActionMenu() const { return m_customActionMenu; }
    QAction* scriptManagerItem() const { return m_scriptManagerItem; }
    ScriptManagerPopover* scriptManagerPopover() const { return m_scriptManagerPopover.get(); }
    const std::optional<ActionsList>& action() const { return m_action; }
    // "logOut" or "more": the image on the last segment.
    QString lastSegmentImage() const { return m_lastSegmentImage; }

private:
    void showAction(const ActionsList& action);
    void setLastSegmentImage(const QString& name);
    void updateAdd();
    void reloadData();
    void menuWillOpen();
    void menuDidClose();

    SegmentedControl* m_actionSelector;
    DatePicker* m_timePicker;
    QPushButton* m_add;
    QListWidget* m_prefabTable;
    QMenu* m_customActionMenu;
    QAction* m_scriptManagerItem;
    std::optional<QList<Prefabs>> m_prefabs;
    std::optional<ActionsList> m_action;
    QString m_lastSegmentImage;
    std::unique_ptr<ScriptManagerPopover> m_scriptManagerPopover;
};
