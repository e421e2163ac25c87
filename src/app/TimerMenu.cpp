#include "app/TimerMenu.h"

#include "engine/Scheduler.h"
#include "engine/SchedulerController.h"
#include "persistence/PrefabModels.h"
#include "platform/DateComponentsFormatter.h"
#include "platform/MenuOperations.h"
#include "platform/Platform.h"
#include "platform/RunLoop.h"

#include <QMenu>

namespace {

QString runningTitle(const QString& name, const QDateTime& executeAt)
{
    const double remaining = double(Platform::now().msecsTo(executeAt)) / 1000.0;
    return QStringLiteral("%1 (%2)").arg(name, DateComponentsFormatter::durationText(remaining));
}

QAction* itemTitled(QMenu* menu, const QString& title)
{
    const QList<QAction*> items = menu->actions();
    const auto found
        = std::find_if(items.begin(), items.end(), [&title](QAction* item) { return item->text() == title; });
    return found == items.end() ? nullptr : *found;
}

} // namespace

TimerMenu::TimerMenu(QMenu* menu)
    : QObject(menu)
    , m_menu(menu)
{
    connect(menu, &QMenu::aboutToShow, this, &TimerMenu::menuWillOpen);
    connect(menu, &QMenu::aboutToHide, this, &TimerMenu::menuDidClose);
}

TimerMenu::~TimerMenu() = default;

QString TimerMenu::timersTitle()
{
    return tr("Timers", "Status menu");
}

QString TimerMenu::newTimerTitle()
{
    return tr("New Timer", "Status menu");
}

QString TimerMenu::prefabTitle()
{
    return tr("Presets", "Status menu");
}

void TimerMenu::menuWillOpen()
{
    if (!m_menu)
        return;
    // A menu that opens again without having closed keeps one countdown per item.
    m_refreshTimers.clear();
    MenuOperations::removeAllItemsWithTag(m_menu, MenuOperations::generatedItemTag);
    addTimerItems();
    addPrefabItems();
}

void TimerMenu::menuDidClose()
{
    m_refreshTimers.clear();
}

void TimerMenu::addTimerItems()
{
    SchedulerController* registry = SchedulerController::shared();
    if (!registry)
        return;
    for (const auto& [id, scheduler] : registry->schedulers()) {
        auto* item = new QAction(newTimerTitle(), m_menu);
        MenuOperations::setTag(item, MenuOperations::generatedItemTag);
        std::weak_ptr<Scheduler> timer = scheduler;
        connect(item, &QAction::triggered, item, [timer] {
            if (auto shown = timer.lock())
                shown->showWindow();
        });

        if (scheduler->action()) {
            const QString name = scheduler->action()->action.displayName();
            item->setText(name);
            if (scheduler->isRunning() && scheduler->executeAt()) {
                // The countdown reads the execution date once, when the menu opens.
                const QDateTime executeAt = *scheduler->executeAt();
                item->setText(runningTitle(name, executeAt));
                QPointer<QAction> refreshed = item;
                QPointer<QMenu> menu = m_menu.data();
                m_refreshTimers.push_back(
                    Platform::runLoop().repeating(0.5, [refreshed, menu, name, executeAt] {
                        if (!refreshed || !menu)
                            return;
                        refreshed->setText(runningTitle(name, executeAt));
                        menu->update();
                    }));
            }
        }

        const QList<QAction*> items = m_menu->actions();
        const qsizetype timers = items.indexOf(itemTitled(m_menu, timersTitle()));
        if (timers > 0 && timers + 1 < items.size())
            m_menu->insertAction(items.at(timers + 1), item);
        else
            m_menu->addAction(item);
    }
}

void TimerMenu::addPrefabItems()
{
    auto store = PrefabModels::make();
    if (!store)
        return;

    QMenu* prefabs = nullptr;
    if (QAction* newTimer = itemTitled(m_menu, newTimerTitle()); newTimer && newTimer->menu()) {
        if (QAction* prefab = itemTitled(newTimer->menu(), prefabTitle()))
            prefabs = prefab->menu();
    }
    if (!prefabs)
        return;
    MenuOperations::removeAllItemsWithTag(prefabs, MenuOperations::generatedItemTag);

    // Never empty: some status-area hosts keep a submenu that once came without items as an item that
    // opens nothing.
    const QList<Prefabs> all = store->getAll().toList();
    if (all.isEmpty()) {
        QAction* none = prefabs->addAction(tr("No presets", "Status menu"));
        none->setEnabled(false);
        MenuOperations::setTag(none, MenuOperations::generatedItemTag);
    }
    for (const Prefabs& prefab : all) {
        QAction* item = prefabs->addAction(
            QStringLiteral("%1 (%2)").arg(prefab.name, DateComponentsFormatter::durationText(prefab.length)));
        MenuOperations::setTag(item, MenuOperations::generatedItemTag);
        item->setData(prefab.id);
        connect(item, &QAction::triggered, item, [prefab] {
            if (SchedulerController* registry = SchedulerController::shared())
                registry->startPrefabTimer(prefab);
        });
    }
}
