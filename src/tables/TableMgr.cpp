/*
 * Creates one table for each schema, then fills them from their files, either at once or as the
 * reads come in. Parse records a fault and passes it on, and LoadOverCB counts the asynchronous
 * successes.
 */
#include "tables/TableMgr.h"

#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace kestrun {

void TableMgr::LoadBaseConfig(Callback<> over, bool isAnsyc) {
    funOver = std::move(over);
    if (!tables.empty())
        return;
    // All tables are made before the first read: the callbacks below hold references into
    // `tables`, which growth would break, and LoadOverCB needs the final size.
    for (const TableSchema& schema : TableSchemas()) {
        // The key views the schema's own name, so the schemas must outlive this map.
        placesByName.emplace(schema.name, tables.size());
        tables.emplace_back(schema);
    }
    Resources& resources = Use<Resources>();
    for (BaseTable& table : tables) {
        const std::string& file = table.Schema().file;
        if (isAnsyc) {
            resources.ReadAsync(file, {this, [this, &table](const std::optional<std::string>& text) {
                                           Parse(table, text);
                                           LoadOverCB();
                                       }});
        } else {
            Parse(table, resources.TryRead(file));
        }
    }
}

void TableMgr::Parse(BaseTable& table, const std::optional<std::string>& text) {
    try {
        if (!text)
            throw TableError(table.Schema(), 1, "the file is missing");
        table.Parse(*text);
    } catch (const TableError& error) {
        errors.emplace_back(error.what());
        // In an asynchronous load this skips LoadOverCB, so `loaded` stays short of the total.
        throw;
    }
}

void TableMgr::LoadOverCB() {
    ++loaded;
    // With 40 tables, the tenth to arrive gives 0.25.
    fProgress = static_cast<float>(loaded) / static_cast<float>(tables.size());
    if (loaded == tables.size())
        funOver();
}

const BaseTable& TableMgr::Get(int place) const {
    if (tables.empty())
        throw std::logic_error(fmt::format("table {} is read before it is loaded", TableSchemas().at(place).name));
    return tables.at(place);
}

const BaseTable& TableMgr::Get(std::string_view name) const {
    const auto found = placesByName.find(name);
    if (found == placesByName.end())
        throw std::out_of_range(fmt::format("no table \"{}\" is loaded", name));
    return tables[found->second];
}

const BaseTable& LoadedTable(int place) {
    return TableMgr::Instance().Get(place);
}

const BaseTable& LoadedTable(std::string_view name) {
    return TableMgr::Instance().Get(name);
}

} // namespace kestrun
