#pragma once

#include "tables/TableRow.h"

namespace kestrun {

/// A typed, read-only view of one configuration table, cheap to copy and valid while the app runs. The generated
/// header "tables/keys/<table>.h" declares a table's enumerations and the function that gives its view:
///
///     Tables::materials().Int(materialsKey::matCash, materialsType::quality)
///     Tables::heroLv().GetByKey("hero001_4_1").Text(heroLvType::iconUrl)
///     for (const auto& row : Tables::genius().Rows())
///
/// A key is a member of `Key` or its name. A key, column or number that is not there throws.
template <class Key, class Column>
class Table {
public:
    class Row : public TableRow<Column> {
    public:
        using TableRow<Column>::TableRow;
        Key GetKey() const { return static_cast<Key>(this->Index()); }
    };

    Table(const BaseTable& table) : table(&table) {}

    int Count() const { return table->Count(); }
    bool Contains(Key key) const { return static_cast<int>(key) >= 0 && static_cast<int>(key) < Count(); }
    bool Contains(std::string_view key) const {
        const auto index = table->Schema().keys.Find(key);
        return index && *index < Count();
    }

    Row GetByKey(Key key) const { return Row(*table, static_cast<int>(key)); }
    Row GetByKey(std::string_view key) const { return Row(*table, key); }
    /// In file order.
    std::vector<Row> Rows() const { return RowsOf<Row>(*table); }

    const std::string& Text(const auto& key, Column column) const { return GetByKey(key).Text(column); }
    int Int(const auto& key, Column column) const { return GetByKey(key).Int(column); }
    std::int64_t Long(const auto& key, Column column) const { return GetByKey(key).Long(column); }
    float Float(const auto& key, Column column) const { return GetByKey(key).Float(column); }
    bool Flag(const auto& key, Column column) const { return GetByKey(key).Flag(column); }
    auto List(const auto& key, Column column, char separator = ';') const {
        return GetByKey(key).List(column, separator);
    }
    auto Entries(const auto& key, Column column) const { return GetByKey(key).Entries(column); }
    auto GetContentArr(const auto& key, Column column, char separator) const {
        return GetByKey(key).GetContentArr(column, separator);
    }
    /// For a column whose name is put together, such as "sat" + seat.
    const std::string& GetByKeyAndType(const auto& key, std::string_view column) const {
        return Text(key, static_cast<Column>(table->Schema().columns.Value(column)));
    }

private:
    const BaseTable* table;
};

} // namespace kestrun
