#pragma once

#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;

// The favourite scripts at the top of an action selector's menu, added while the menu is open: the
// timer view and the preset pane share them.
namespace FavoriteScriptsMenu {

// Inserts one item per favourite script at the top of `menu`, tagged as generated, each calling
// `chosen` with its script's id. With `current` a script id, its item alone is ticked. A store that
// does not open goes to the system log.
void fill(
    QMenu* menu, std::function<void(const QString&)> chosen, const std::optional<QString>& current = {});
// Removes the generated items, later: the menu hides before it triggers the chosen item.
void clearLater(QMenu* menu);

} // namespace FavoriteScriptsMenu
