/*
 * Keeps the generated timer submenus of a status menu in step with the registry, but only while
 * the menu is open. Opening sets the open flag, renders one submenu per timer and refills the
 * presets submenu. Closing clears the flag and drops the refresh timer. Registry observer calls
 * re-render only while the menu is open. Items hold weak pointers to schedulers, and a run-loop
 * timer rewrites titles twice a second while any timer runs.
 */
#include "app/TimerMenu.h"

#include "engine/Scheduler.h"
#include "persistence/PrefabModels.h"
#include "platform/DateComponentsFormatter.h"
#include "platform/MenuOperations.h"
#include "platform/Platform.h"
#include "platform/RunLoop.h"
#include "timerui/TimerWindows.h"

#include <QMenu>

namespace {

// The interval is in seconds; 0.5 gives two title refreshes a second.
constexpr double refreshInterval = 0.5;

// Finds the first action whose text matches exactly, or returns nullptr. Fixed items are found by
// their translated titles.
QAction* itemTitled(QMenu* menu, const QString& title)
{
    const QList<QAction*> items = menu->actions();
    const auto found
        = std::find_if(items.begin(), items.end(), [&title](QAction* item) { return item->text() == title; });
    return found == items.end() ? nullptr : *found;
}

} // namespace

TimerMenu::TimerMenu(QMenu* menu, TimerWindows& windows)
    : QObject(menu)
    , m_menu(menu)
    , m_windows(windows)
{
    connect(menu, &QMenu::aboutToShow, this, &TimerMenu::menuWillOpen);
    connect(menu, &QMenu::aboutToHide, this, &TimerMenu::menuDidClose);
    m_windows.registry().addObserver(this);
}

TimerMenu::~TimerMenu()
{
    m_windows.registry().removeObserver(this);
}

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
    // The menu is held by QPointer and may already be gone.
    if (!m_menu)
        return;
    m_open = true;
    renderTimerItems();
    // Presets are rebuilt on each opening, not when the registry changes.
    addPrefabItems();
}

void TimerMenu::menuDidClose()
{
    m_open = false;
    m_refreshTimer.reset();
}

void TimerMenu::renderTimerItems()
{
    // Calls while the menu is closed do nothing; the next opening renders everything anew.
    if (!m_open || !m_menu)
        return;
    // Later: the item may be the one whose click changed the timer.
    for (const Item& item : m_items) {
        if (item.submenu) {
            m_menu->removeAction(item.submenu->menuAction());
            item.submenu->deleteLater();
        }
    }
    m_items.clear();
    // Any remaining tagged items are removed too, including ones not tracked in m_items.
    MenuOperations::removeAllItemsWithTag(m_menu, MenuOperations::generatedItemTag);

    bool anyRunning = false;
    for (const auto& [id, scheduler] : m_windows.registry().schedulers()) {
        auto* submenu = new QMenu(newTimerTitle(), m_menu);
        QAction* item = submenu->menuAction();
        MenuOperations::setTag(item, MenuOperations::generatedItemTag);
        // The weak pointer stops a click from keeping a removed timer alive; if the timer is gone,
        // lock fails and the click does nothing.
        std::weak_ptr<Scheduler> timer = scheduler;
        TimerWindows& windows = m_windows;
        connect(submenu->addAction(tr("Show", "Status menu timer")), &QAction::triggered, submenu,
            [timer, &windows] {
                if (auto shown = timer.lock())
                    windows.show(shown);
            });
        QAction* stop = submenu->addAction(tr("Stop", "Status menu timer"));
        // The connection's context is the submenu, so the connection goes away when the submenu
        // does.
        connect(stop, &QAction::triggered, submenu, [timer] {
            if (auto stopped = timer.lock())
                stopped->stopWithUser(true);
        });
        stop->setEnabled(scheduler->isRunning());
        anyRunning = anyRunning || scheduler->isRunning();
        m_items.push_back({ submenu, scheduler });

        const QList<QAction*> items = m_menu->actions();
        const qsizetype timers = items.indexOf(itemTitled(m_menu, timersTitle()));
        // Each item is inserted just after "Timers" when that item exists past index 0 and is not
        // last; otherwise it is appended. Each insertion uses the same spot, so later timers land
        // above earlier ones: [Timers, X] becomes [Timers, A, X], then [Timers, B, A, X].
        if (timers > 0 && timers + 1 < items.size())
            m_menu->insertAction(items.at(timers + 1), item);
        else
            m_menu->addAction(item);
    }
    refreshTitles();
    // The refresh timer exists only while some timer runs; an existing refresh timer is kept
    // rather than recreated.
    if (!anyRunning)
        m_refreshTimer.reset();
    else if (!m_refreshTimer)
        m_refreshTimer = Platform::runLoop().repeating(refreshInterval, [this] { refreshTitles(); });
}

// "New Timer" for a timer never started; the action's name, and the time left from the timer's current
// date (or what it waits for) while it runs.
void TimerMenu::refreshTitles()
{
    for (const Item& item : m_items) {
        const std::shared_ptr<Scheduler> timer = item.timer.lock();
        // Items whose submenu or timer has gone are skipped.
        if (!item.submenu || !timer)
            continue;
        QString title = newTimerTitle();
        if (timer->action()) {
            title = timer->action()->action.displayName();
            // The time left, or what a timer waits for: "Shutdown (when rsync ends)".
            if (const QString when = timer->whenText(); !when.isEmpty())
                title = QStringLiteral("%1 (%2)").arg(title, when);
        }
        item.submenu->setTitle(title);
    }
    if (m_menu)
        m_menu->update();
}

void TimerMenu::addPrefabItems()
{
    auto store = PrefabModels::make();
    if (!store)
        return;

    QMenu* prefabs = nullptr;
    // The presets submenu is reached through the "New Timer" item's submenu and then its "Presets"
    // item; without either, no preset items are added.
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
        SchedulerController& registry = m_windows.registry();
        // The preset is captured by value, so a click starts the preset as it was listed when the
        // menu opened.
        connect(item, &QAction::triggered, item, [prefab, &registry] { registry.startPrefabTimer(prefab); });
    }
}
