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
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class SegmentedControl;

// The preset timers: an action, a length and a name make a preset, one row each, with a remove button.
// Choosing a row puts its preset into the controls above the list, where Change gives it what they then
// hold. The status menu's "Presets" submenu starts them.
class PreferencesPrefabsViewController : public QWidget, public ScriptActionDelegate
{
    Q_OBJECT

public:
    explicit PreferencesPrefabsViewController(QWidget* parent = nullptr);
    ~PreferencesPrefabsViewController() override;

    // An action is chosen and the length is not 00:00:00.
    bool canStart() const;
    // And a row is chosen.
    bool canChange() const;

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
    // Puts the preset of `row` into the controls; -1 chooses none.
    void selectPrefab(int row);
    void changePrefab();
    void removePrefab(PrefabTableCellView* cell);

    SegmentedControl* actionSelector() const { return m_actionSelector; }
    DatePicker* timePicker() const { return m_timePicker; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* changeButton() const { return m_change; }
    // Empty: the preset is named after its action.
    QLineEdit* nameField() const { return m_name; }
    QListWidget* prefabTable() const { return m_prefabTable; }
    QMenu* customActionMenu() const { return m_customActionMenu; }
    QAction* scriptManagerItem() const { return m_scriptManagerItem; }
    ScriptManagerPopover* scriptManagerPopover() const { return m_scriptManagerPopover.get(); }
    const std::optional<ActionsList>& action() const { return m_action; }
    // "logOut" or "more": the image on the last segment.
    QString lastSegmentImage() const { return m_lastSegmentImage; }

private:
    double pickedLength() const;
    void showAction(const ActionsList& action);
    void setLastSegmentImage(const QString& name);
    void updateAdd();
    // Keeps the row of the preset with `selectedId` chosen.
    void reloadData(const QString& selectedId = {});
    void menuWillOpen();
    void menuDidClose();

    SegmentedControl* m_actionSelector;
    DatePicker* m_timePicker;
    QLineEdit* m_name;
    QPushButton* m_add;
    QPushButton* m_change;
    QListWidget* m_prefabTable;
    QMenu* m_customActionMenu;
    QAction* m_scriptManagerItem;
    std::optional<QList<Prefabs>> m_prefabs;
    std::optional<ActionsList> m_action;
    QString m_lastSegmentImage;
    std::unique_ptr<ScriptManagerPopover> m_scriptManagerPopover;
};
