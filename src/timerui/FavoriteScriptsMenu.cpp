/*
 * Adds the favourite scripts from the scripts store as checkable, tagged actions at the top of a
 * menu, and removes them once it closes. fill runs as the menu opens and clearLater as it hides;
 * the shared tag lets clearLater remove only these actions.
 */
#include "timerui/FavoriteScriptsMenu.h"

#include "persistence/ScriptsModel.h"
#include "platform/Log.h"
#include "platform/MenuOperations.h"
#include "platform/Platform.h"
#include "platform/RunLoop.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

void FavoriteScriptsMenu::fill(
    QMenu* menu, std::function<void(const QString&)> chosen, const std::optional<QString>& current)
{
    auto model = ScriptsModel::make();
    if (!model) {
        Log::system(model.error().localizedDescription());
        return;
    }
    for (const Scripts& script : model->getFavorites()) {
        // Shows the name up to its first dot: "backup.sh" reads "backup".
        auto* item = new QAction(script.name.section(QLatin1Char('.'), 0, 0), menu);
        MenuOperations::setTag(item, MenuOperations::generatedItemTag);
        item->setData(script.id);
        item->setCheckable(true);
        const QString id = script.id;
        QObject::connect(item, &QAction::triggered, menu, [chosen, id] { chosen(id); });
        item->setChecked(current && *current == script.id);
        const QList<QAction*> items = menu->actions();
        // Each item goes before the menu's current first action, so the favourites end up above
        // the menu's own items, in reverse of getFavorites order.
        menu->insertAction(items.isEmpty() ? nullptr : items.first(), item);
    }
}

void FavoriteScriptsMenu::clearLater(QMenu* menu)
{
    QPointer<QMenu> guarded = menu;
    // The QPointer skips the removal if the menu is destroyed before the deferred call runs.
    Platform::runLoop().after(0, [guarded] {
        if (guarded)
            MenuOperations::removeAllItemsWithTag(guarded, MenuOperations::generatedItemTag);
    });
}
