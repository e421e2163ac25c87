#pragma once

#include <QString>

class QTableWidget;
class QTableWidgetItem;
struct ScriptRow;

// A script's row in the script manager. Its favourite box, name, kind and Edit are the table's own
// items, not widgets in a cell: a screen reader reaches items, as "Favourite <file>" and
// "Edit <file>", and widgets in cells it never sees.
struct TimerTableCellView
{
    enum Column { FavoriteColumn, NameColumn, KindColumn, EditColumn, ColumnCount };

    QTableWidgetItem* itemFavorite = nullptr;
    QTableWidgetItem* itemName = nullptr;
    // The extension, which tells apart scripts of the same name.
    QTableWidgetItem* itemKind = nullptr;
    QTableWidgetItem* itemEdit = nullptr;
    QString itemId;

    // Fills a script's row of the table.
    static TimerTableCellView make(QTableWidget* table, int row, const ScriptRow& content);
    // The row's items as the table holds them; nothing for a row without them (the example row).
    static TimerTableCellView at(const QTableWidget* table, int row);
    explicit operator bool() const { return itemName != nullptr; }
};
