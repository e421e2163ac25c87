/*
 * Lets the user build, change and remove preset timers, each an action, a length and a name kept
 * through PrefabModels. The segmented control and its last-segment menu set m_action. The date
 * picker holds the length as a UTC time of day. updateAdd enables Add and Change from both. Every
 * store change opens a fresh model, logs any error and then calls reloadData, which rebuilds the
 * list with one PrefabTableCellView per row; choosing a row copies its preset back into the
 * controls.
 */
#include "preferences/PreferencesPrefabsViewController.h"

#include "persistence/PrefabModels.h"
#include "platform/DateComponentsFormatter.h"
#include "platform/Log.h"
#include "platform/MenuOperations.h"
#include "platform/Platform.h"
#include "preferences/PrefabTableCellView.h"
#include "timerui/DatePicker.h"
#include "timerui/FavoriteScriptsMenu.h"
#include "timerui/SegmentedControl.h"
#include "timerui/TimerUiIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The last segment carries the menu of further actions and scripts.
const int segmentCount = ActionSegments::segmentCount();
const int lastSegment = segmentCount - 1;
// A name for a menu item, not for a text.
constexpr int longestName = 80;

} // namespace

PreferencesPrefabsViewController::PreferencesPrefabsViewController(QWidget* parent)
    : QWidget(parent)
    , m_actionSelector(new SegmentedControl(segmentCount, SegmentedControl::Tracking::SelectOne, this))
    , m_timePicker(new DatePicker(this))
    , m_name(new QLineEdit(this))
    , m_add(new QPushButton(tr("Add", "Presets"), this))
    , m_change(new QPushButton(tr("Change", "Presets"), this))
    , m_prefabTable(new QListWidget(this))
    , m_customActionMenu(new QMenu(this))
{
    // viewDidLoad
    reloadData();
    // Nothing is chosen yet, so neither button can act; updateAdd takes over from the first
    // change.
    m_add->setEnabled(false);
    m_change->setEnabled(false);
    m_name->setMaxLength(longestName);
    m_name->setAccessibleName(tr("Preset name", "Presets"));
    m_timePicker->setLocale(QLocale(QStringLiteral("en_GB")));
    // The picker holds a length, not a moment: in local time a day whose clock changes would skip or
    // repeat an hour of it.
    m_timePicker->setTimeSpec(Qt::UTC);
    // Midnight of today in UTC is a length of zero, which canStart refuses until a time is picked.
    // Only the time part is read later.
    m_timePicker->setDateValue(QDateTime(Platform::now().date(), QTime(0, 0), Qt::UTC));

    ActionSegments::setUp(*m_actionSelector);
    // With no action yet, the last segment shows its default image.
    setLastSegmentImage(ActionSegments::lastSegmentImage(std::nullopt));
    m_actionSelector->setToolTip(
        tr("Log Out, or click again for more actions and scripts", "Action selector"), lastSegment);
    m_actionSelector->setAccessibleName(tr("Action", "Action selector"));
    m_timePicker->setAccessibleName(tr("Length", "Presets"));
    m_prefabTable->setAccessibleName(tr("Presets", "Presets"));
    m_actionSelector->setMenu(m_customActionMenu, lastSegment);
    // -1 selects no segment, which matches the empty m_action.
    m_actionSelector->setSelectedSegment(-1);
    // This is the menu's one fixed item; menuWillOpen adds the others each time the menu shows.
    m_scriptManagerItem = m_customActionMenu->addAction(tr("Script Manager…", "Action selector"));
    connect(m_scriptManagerItem, &QAction::triggered, this, [this] { openScriptManager(); });
    connect(m_customActionMenu, &QMenu::aboutToShow, this, [this] { menuWillOpen(); });
    connect(m_customActionMenu, &QMenu::aboutToHide, this, [this] { menuDidClose(); });

    connect(
        m_actionSelector, &SegmentedControl::activated, this, [this](int segment) { setAction(segment); });
    connect(m_timePicker, &DatePicker::userChangedValue, this, [this] { setTime(); });
    connect(m_add, &QPushButton::clicked, this, [this] { addPrefab(); });
    connect(m_change, &QPushButton::clicked, this, [this] { changePrefab(); });
    // The signal also fires with -1 when reloadData clears the list, and selectPrefab then only
    // runs updateAdd.
    connect(m_prefabTable, &QListWidget::currentRowChanged, this, [this](int row) { selectPrefab(row); });

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(m_timePicker);
    chooser->addWidget(m_actionSelector);
    chooser->addStretch();
    auto* naming = new QHBoxLayout;
    naming->addWidget(m_name, 1);
    naming->addWidget(m_add);
    naming->addWidget(m_change);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addLayout(naming);
    layout->addWidget(m_prefabTable);
}

bool PreferencesPrefabsViewController::canStart() const
{
    const QTime time = m_timePicker->dateValue().time();
    // 00:00:05 makes this true once a segment is selected; 00:00:00 never does.
    return m_actionSelector->selectedSegment() >= 0 && (time.hour() || time.minute() || time.second());
}

bool PreferencesPrefabsViewController::canChange() const
{
    const int row = m_prefabTable->currentRow();
    // -1, meaning no current row, fails the lower bound.
    return canStart() && row >= 0 && row < numberOfRows();
}

double PreferencesPrefabsViewController::pickedLength() const
{
    // The milliseconds from midnight are divided by 1000, so 01:30:05 gives 5405 seconds. The date
    // is ignored, so a length stays under a day.
    return QTime(0, 0).msecsTo(m_timePicker->dateValue().time()) / 1000.0;
}

PrefabTableCellView* PreferencesPrefabsViewController::cellForRow(int row) const
{
    // The cast yields null when that row's widget is not a PrefabTableCellView.
    return qobject_cast<PrefabTableCellView*>(m_prefabTable->itemWidget(m_prefabTable->item(row)));
}

void PreferencesPrefabsViewController::setAction(int segment)
{
    // m_action is set before the image, because setLastSegmentImage reads it for the segment's
    // accessible name.
    m_action = ActionSegments::actionOfSegment(segment);
    setLastSegmentImage(ActionSegments::lastSegmentImage(m_action));
    updateAdd();
}

PreferencesPrefabsViewController::~PreferencesPrefabsViewController() = default;

void PreferencesPrefabsViewController::openScriptManager()
{
    // The popover is anchored to the last segment's button. Assigning it destroys any popover
    // opened before.
    m_scriptManagerPopover
        = ScriptManagerPopover::open(this, m_actionSelector->buttonForSegment(lastSegment));
}

void PreferencesPrefabsViewController::actionCustomSelector(const QString& scriptId)
{
    // A script picked from the favourites is taken like one chosen in the script manager.
    didSelectScript(ActionsList::Script(scriptId));
}

void PreferencesPrefabsViewController::didSelectScript(const ActionsList& action)
{
    m_action = action;
    // m_action is set first for the same reason as in setAction.
    showAction(action);
    updateAdd();
}

void PreferencesPrefabsViewController::showAction(const ActionsList& action)
{
    setLastSegmentImage(ActionSegments::lastSegmentImage(action));
    if (ActionSegments::segmentOfAction(action) < 0) {
        // An action with no segment of its own selects the last segment, whose menu holds it. Only
        // an action that has its own segment reaches allItemsStateTo(false) on the menu.
        m_actionSelector->setSelectedSegment(m_actionSelector->segmentCount() - 1);
        return;
    }
    MenuOperations::allItemsStateTo(m_customActionMenu, false);
}

void PreferencesPrefabsViewController::setLastSegmentImage(const QString& name)
{
    m_lastSegmentImage = name;
    m_actionSelector->setImage(TimerUiIcons::icon(name), lastSegment);
    // The accessible name comes from m_action, not from name, so callers set m_action first.
    m_actionSelector->setAccessibleName(ActionSegments::lastSegmentName(m_action), lastSegment);
}

void PreferencesPrefabsViewController::setTime()
{
    // Only the buttons follow the picker; the length is read from it when a preset is saved.
    updateAdd();
}

void PreferencesPrefabsViewController::updateAdd()
{
    m_add->setEnabled(canStart());
    m_change->setEnabled(canChange());
    // The placeholder shows the name that an empty field gives the preset.
    m_name->setPlaceholderText(m_action ? m_action->displayName() : tr("Name", "Presets"));
}

void PreferencesPrefabsViewController::addPrefab()
{
    // Without an action, the buttons are just brought back in line.
    if (!m_action) {
        updateAdd();
        return;
    }
    // If the store cannot open, the list is neither changed nor reloaded.
    auto model = PrefabModels::make();
    if (!model) {
        Log::system(model.error().localizedDescription());
        return;
    }
    if (auto added = model->add(*m_action, pickedLength(), m_name->text()); !added)
        Log::system(added.error().localizedDescription());
    // No id is passed, so no row stays chosen after an add.
    reloadData();
}

void PreferencesPrefabsViewController::selectPrefab(int row)
{
    if (row >= 0 && row < numberOfRows()) {
        const Prefabs& prefab = m_prefabs->at(row);
        // The stored action code and script id rebuild the action. A code that gives no action
        // leaves m_action empty and selects no segment.
        m_action = ActionsList::fromActionCode(prefab.action, prefab.idScript);
        m_actionSelector->setSelectedSegment(m_action ? ActionSegments::segmentOfAction(*m_action) : -1);
        if (m_action)
            showAction(*m_action);
        // The picker's date is kept and only the time changes: 5405 seconds shows as 01:30:05.
        m_timePicker->setDateValue(QDateTime(
            m_timePicker->dateValue().date(), QTime(0, 0).addMSecs(qint64(prefab.length * 1000)), Qt::UTC));
        // A preset named after its action stays so through a change of action.
        m_name->setText(m_action && prefab.name == m_action->displayName() ? QString() : prefab.name);
    }
    // This also runs for -1, so an emptied list disables Change.
    updateAdd();
}

void PreferencesPrefabsViewController::changePrefab()
{
    if (!canChange() || !m_action) {
        updateAdd();
        return;
    }
    // The id is read before reloadData replaces m_prefabs, then handed to it so the changed row
    // stays chosen.
    const QString id = m_prefabs->at(m_prefabTable->currentRow()).id;
    auto model = PrefabModels::make();
    if (!model) {
        Log::system(model.error().localizedDescription());
        return;
    }
    if (auto changed = model->change(id, *m_action, pickedLength(), m_name->text()); !changed)
        Log::system(changed.error().localizedDescription());
    reloadData(id);
}

void PreferencesPrefabsViewController::removePrefab(PrefabTableCellView* cell)
{
    auto model = PrefabModels::make();
    if (!model) {
        Log::system(model.error().localizedDescription());
        return;
    }
    // The record is named by the cell's id, not by its row.
    if (auto removed = model->remove(cell->id); !removed)
        Log::system(removed.error().localizedDescription());
    // reloadData rebuilds every cell, this one included.
    reloadData();
}

void PreferencesPrefabsViewController::reloadData(const QString& selectedId)
{
    // A store that does not open leaves the list as it was.
    if (auto model = PrefabModels::make())
        m_prefabs = model->getAll().toList();
    else
        Log::system(model.error().localizedDescription());
    // Whether or not loading failed, every row is rebuilt from the m_prefabs then held.
    m_prefabTable->clear();
    // numberOfRows is 0 until a first load succeeds.
    for (int row = 0; row < numberOfRows(); ++row) {
        const Prefabs& prefab = m_prefabs->at(row);
        auto* cell = new PrefabTableCellView;
        cell->id = prefab.id;
        // The row text is the name followed by the formatted length in brackets.
        const QString text = prefab.name + QStringLiteral(" (")
            + DateComponentsFormatter::durationText(prefab.length) + QLatin1Char(')');
        cell->name()->setText(text);
        // The connection ends with the button, which belongs to the cell.
        connect(cell->remove(), &QPushButton::clicked, this, [this, cell] { removePrefab(cell); });
        auto* item = new QListWidgetItem(m_prefabTable);
        // What a screen reader says of the row: the cell's widgets lie over an item without text.
        item->setData(Qt::AccessibleTextRole, text);
        // The item takes the cell's size hint, so the row fits its label and button.
        item->setSizeHint(cell->sizeHint());
        m_prefabTable->setItemWidget(item, cell);
        // Setting the current row emits currentRowChanged, which loads the kept preset into the
        // controls through selectPrefab.
        if (!selectedId.isEmpty() && prefab.id == selectedId)
            m_prefabTable->setCurrentRow(row);
    }
}

void PreferencesPrefabsViewController::menuWillOpen()
{
    // The menu is refilled at each opening, so the favourites and the kinds shown match the
    // current m_action.
    FavoriteScriptsMenu::fill(m_customActionMenu, [this](const QString& id) { actionCustomSelector(id); });
    ActionSegments::addMenuKinds(
        m_customActionMenu, [this](const ActionsList& action) { didSelectScript(action); }, m_action);
}

void PreferencesPrefabsViewController::menuDidClose()
{
    // clearLater gets the same menu that fill used, so each opening starts again from what
    // menuWillOpen adds.
    FavoriteScriptsMenu::clearLater(m_customActionMenu);
}
