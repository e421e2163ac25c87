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
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int segmentCount = ActionSegments::segmentCount();
const int lastSegment = segmentCount - 1;

} // namespace

PreferencesPrefabsViewController::PreferencesPrefabsViewController(QWidget* parent)
    : QWidget(parent)
    , m_actionSelector(new SegmentedControl(segmentCount, SegmentedControl::Tracking::SelectOne, this))
    , m_timePicker(new DatePicker(this))
    , m_add(new QPushButton(tr("Add", "Presets"), this))
    , m_prefabTable(new QListWidget(this))
    , m_customActionMenu(new QMenu(this))
{
    // viewDidLoad
    reloadData();
    m_add->setEnabled(false);
    m_timePicker->setLocale(QLocale(QStringLiteral("en_GB")));
    m_timePicker->setDateValue(QDateTime(Platform::now().date(), QTime(0, 0)));

    ActionSegments::setUp(*m_actionSelector);
    setLastSegmentImage(ActionSegments::lastSegmentImage(std::nullopt));
    m_actionSelector->setToolTip(tr("Log Out, or a script (click again)", "Action selector"), lastSegment);
    m_actionSelector->setAccessibleName(tr("Action", "Action selector"));
    m_timePicker->setAccessibleName(tr("Length", "Presets"));
    m_prefabTable->setAccessibleName(tr("Presets", "Presets"));
    m_actionSelector->setMenu(m_customActionMenu, lastSegment);
    m_actionSelector->setSelectedSegment(-1);
    m_scriptManagerItem = m_customActionMenu->addAction(tr("Script Manager…", "Action selector"));
    connect(m_scriptManagerItem, &QAction::triggered, this, [this] { openScriptManager(); });
    connect(m_customActionMenu, &QMenu::aboutToShow, this, [this] { menuWillOpen(); });
    connect(m_customActionMenu, &QMenu::aboutToHide, this, [this] { menuDidClose(); });

    connect(
        m_actionSelector, &SegmentedControl::activated, this, [this](int segment) { setAction(segment); });
    connect(m_timePicker, &DatePicker::userChangedValue, this, [this] { setTime(); });
    connect(m_add, &QPushButton::clicked, this, [this] { addPrefab(); });

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(m_timePicker);
    chooser->addWidget(m_actionSelector);
    chooser->addWidget(m_add);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addWidget(m_prefabTable);
}

bool PreferencesPrefabsViewController::canStart() const
{
    const QTime time = m_timePicker->dateValue().time();
    return m_actionSelector->selectedSegment() >= 0 && (time.hour() || time.minute() || time.second());
}

PrefabTableCellView* PreferencesPrefabsViewController::cellForRow(int row) const
{
    return qobject_cast<PrefabTableCellView*>(m_prefabTable->itemWidget(m_prefabTable->item(row)));
}

void PreferencesPrefabsViewController::setAction(int segment)
{
    m_action = ActionSegments::actionOfSegment(segment);
    setLastSegmentImage(ActionSegments::lastSegmentImage(m_action));
    updateAdd();
}

PreferencesPrefabsViewController::~PreferencesPrefabsViewController() = default;

void PreferencesPrefabsViewController::openScriptManager()
{
    m_scriptManagerPopover
        = ScriptManagerPopover::open(this, m_actionSelector->buttonForSegment(lastSegment));
}

void PreferencesPrefabsViewController::actionCustomSelector(const QString& scriptId)
{
    didSelectScript(ActionsList::Script(scriptId));
}

void PreferencesPrefabsViewController::didSelectScript(const ActionsList& action)
{
    m_action = action;
    showAction(action);
    updateAdd();
}

void PreferencesPrefabsViewController::showAction(const ActionsList& action)
{
    setLastSegmentImage(ActionSegments::lastSegmentImage(action));
    if (ActionSegments::segmentOfAction(action) < 0) {
        m_actionSelector->setSelectedSegment(m_actionSelector->segmentCount() - 1);
        return;
    }
    MenuOperations::allItemsStateTo(m_customActionMenu, false);
}

void PreferencesPrefabsViewController::setLastSegmentImage(const QString& name)
{
    m_lastSegmentImage = name;
    m_actionSelector->setImage(TimerUiIcons::icon(name), lastSegment);
    m_actionSelector->setAccessibleName(ActionSegments::lastSegmentName(m_action), lastSegment);
}

void PreferencesPrefabsViewController::setTime()
{
    updateAdd();
}

void PreferencesPrefabsViewController::updateAdd()
{
    m_add->setEnabled(canStart());
}

void PreferencesPrefabsViewController::addPrefab()
{
    if (!m_action) {
        updateAdd();
        return;
    }
    const QDateTime value = m_timePicker->dateValue();
    const double length = std::abs(QDateTime(value.date(), QTime(0, 0)).msecsTo(value) / 1000.0);
    auto model = PrefabModels::make();
    if (!model) {
        Log::system(model.error().localizedDescription());
        return;
    }
    if (auto added = model->add(*m_action, length); !added)
        Log::system(added.error().localizedDescription());
    reloadData();
}

void PreferencesPrefabsViewController::removePrefab(PrefabTableCellView* cell)
{
    auto model = PrefabModels::make();
    if (!model) {
        Log::system(model.error().localizedDescription());
        return;
    }
    if (auto removed = model->remove(cell->id); !removed)
        Log::system(removed.error().localizedDescription());
    reloadData();
}

void PreferencesPrefabsViewController::reloadData()
{
    // A store that does not open leaves the list as it was.
    if (auto model = PrefabModels::make())
        m_prefabs = model->getAll().toList();
    else
        Log::system(model.error().localizedDescription());
    m_prefabTable->clear();
    for (int row = 0; row < numberOfRows(); ++row) {
        const Prefabs& prefab = m_prefabs->at(row);
        auto* cell = new PrefabTableCellView;
        cell->id = prefab.id;
        cell->name()->setText(prefab.name + QStringLiteral(" (")
            + DateComponentsFormatter::durationText(prefab.length) + QLatin1Char(')'));
        connect(cell->remove(), &QPushButton::clicked, this, [this, cell] { removePrefab(cell); });
        auto* item = new QListWidgetItem(m_prefabTable);
        item->setSizeHint(cell->sizeHint());
        m_prefabTable->setItemWidget(item, cell);
    }
}

void PreferencesPrefabsViewController::menuWillOpen()
{
    FavoriteScriptsMenu::fill(m_customActionMenu, [this](const QString& id) { actionCustomSelector(id); });
    ActionSegments::addMenuKinds(
        m_customActionMenu, [this](const ActionsList& action) { didSelectScript(action); }, m_action);
}

void PreferencesPrefabsViewController::menuDidClose()
{
    FavoriteScriptsMenu::clearLater(m_customActionMenu);
}
