#pragma once

#include "engine/base/Strings.h"
#include "tables/BaseTable.h"

namespace kestrun {

/// A read-only view of one row, valid while the app runs. `Column` is the table's column enumeration, or
/// std::string_view to find columns by name.
template <class Column>
class TableRow {
public:
    TableRow(const BaseTable& table, int index) : table(&table), index(index) {
        if (index < 0 || index >= table.Count())
            throw std::out_of_range("table " + table.Schema().name + " has no row " + std::to_string(index));
    }
    TableRow(const BaseTable& table, std::string_view key) : TableRow(table, table.Schema().keys.Value(key)) {}

    const BaseTable& Owner() const { return *table; }
    int Index() const { return index; }
    /// The name of the row's key.
    const std::string& Name() const { return table->Schema().keys.Name(index); }

    const std::string& Text(Column column) const { return table->Text(index, Place(column)); }
    int Int(Column column) const { return table->Int(index, Place(column)); }
    std::int64_t Long(Column column) const { return table->Long(index, Place(column)); }
    float Float(Column column) const { return table->Float(index, Place(column)); }
    int IntOr(Column column, int ifEmpty) const { return Text(column).empty() ? ifEmpty : Int(column); }
    float FloatOr(Column column, float ifEmpty) const { return Text(column).empty() ? ifEmpty : Float(column); }
    /// Only "1" means yes.
    bool Flag(Column column) const { return Text(column) == "1"; }
    /// The cell's pieces; an empty cell gives one empty piece.
    std::vector<std::string> GetContentArr(Column column, char separator) const {
        return Split(Text(column), separator);
    }
    /// The cell's pieces; an empty cell gives none.
    std::vector<std::string> List(Column column, char separator = ';') const {
        return Text(column).empty() ? std::vector<std::string>() : Split(Text(column), separator);
    }
    /// A cell like "a,1;b,2" as its entries' fields; an empty cell gives none.
    std::vector<std::vector<std::string>> Entries(Column column) const { return SplitEntries(Text(column)); }

private:
    int Place(Column column) const {
        if constexpr (std::is_enum_v<Column>)
            return static_cast<int>(column);
        else
            return table->Schema().columns.Value(column);
    }

    const BaseTable* table;
    int index;
};

/// A row of a table that is known only by its name.
using NamedRow = TableRow<std::string_view>;

/// All rows of a table, in file order.
template <class Row = NamedRow>
std::vector<Row> RowsOf(const BaseTable& table) {
    std::vector<Row> rows;
    rows.reserve(table.Count());
    for (int index = 0; index < table.Count(); ++index)
        rows.emplace_back(table, index);
    return rows;
}

} // namespace kestrun
