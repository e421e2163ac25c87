/*
 * Builds and reads back a script's row in the script manager's table as four plain table items: a
 * favourite check box, the display name carrying the record id, the kind's extension, and an Edit
 * text styled as a link. make creates the items, places them with setItem and returns pointers to
 * them. at recovers the same pointers from the table, keyed on the name item, so a row made by
 * make can be found again by index.
 */
#include "scripts/TimerTableCellView.h"

#include "platform/ScriptKind.h"
#include "scripts/ScriptViewController.h"
#include "scripts/ScriptsFolder.h"

#include <QCoreApplication>
#include <QPalette>
#include <QTableWidget>

namespace {

// The row's record id rides on its name item.
constexpr int idRole = Qt::UserRole;

// Every item is enabled and selectable but not editable, so a double click never opens an editor
// on a name or on Edit.
QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

TimerTableCellView TimerTableCellView::make(QTableWidget* table, int row, const ScriptRow& content)
{
    TimerTableCellView cell;
    cell.itemId = content.id;

    cell.itemFavorite = readOnlyItem(QString());
    cell.itemFavorite->setFlags(cell.itemFavorite->flags() | Qt::ItemIsUserCheckable);
    // Only a favourite value of exactly 1 ticks the box; any other value shows it unticked.
    cell.itemFavorite->setCheckState(content.favorite == 1 ? Qt::Checked : Qt::Unchecked);
    cell.itemFavorite->setData(Qt::AccessibleTextRole,
        QCoreApplication::translate("TimerTableCellView", "Favourite %1", "Script manager")
            .arg(content.name));
    cell.itemFavorite->setToolTip(QCoreApplication::translate(
        "TimerTableCellView", "Favourite: listed in the timers' action menu", "Script manager"));

    cell.itemName = readOnlyItem(ScriptsFolder::displayName(content.name));
    // The id goes on the name item because at() reads it back from there.
    cell.itemName->setData(idRole, content.id);
    cell.itemName->setToolTip(content.name);

    // A name whose kind is not recognised leaves the kind cell blank.
    const std::optional<ScriptKind> kind = ScriptKinds::ofName(content.name);
    cell.itemKind = readOnlyItem(kind ? ScriptKinds::extension(*kind) : QString());
    cell.itemKind->setForeground(table->palette().brush(QPalette::Disabled, QPalette::Text));

    cell.itemEdit = readOnlyItem(QCoreApplication::translate("TimerTableCellView", "Edit", "Script manager"));
    cell.itemEdit->setData(Qt::AccessibleTextRole,
        QCoreApplication::translate("TimerTableCellView", "Edit %1", "Script manager").arg(content.name));
    cell.itemEdit->setToolTip(
        QCoreApplication::translate("TimerTableCellView", "Open the script in the editor", "Script manager"));
    cell.itemEdit->setForeground(table->palette().brush(QPalette::Link));
    cell.itemEdit->setTextAlignment(Qt::AlignCenter);

    // setItem hands the items to the table, which owns them from here on; the returned struct only
    // points at them.
    table->setItem(row, FavoriteColumn, cell.itemFavorite);
    table->setItem(row, NameColumn, cell.itemName);
    table->setItem(row, KindColumn, cell.itemKind);
    table->setItem(row, EditColumn, cell.itemEdit);
    return cell;
}

TimerTableCellView TimerTableCellView::at(const QTableWidget* table, int row)
{
    TimerTableCellView cell;
    QTableWidgetItem* name = table->item(row, NameColumn);
    // A row without a name item returns an empty cell, which converts to false.
    if (!name)
        return cell;
    cell.itemFavorite = table->item(row, FavoriteColumn);
    cell.itemName = name;
    cell.itemKind = table->item(row, KindColumn);
    cell.itemEdit = table->item(row, EditColumn);
    cell.itemId = name->data(idRole).toString();
    return cell;
}
