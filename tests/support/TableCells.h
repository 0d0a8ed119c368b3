/*
 * Lets a test change single cells of a table by rewriting the table's text in the resources before
 * it is loaded.
 */
#pragma once

#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "tables/TableSchema.h"

#include <algorithm>

namespace kestrun {

inline const TableSchema& SchemaOf(std::string_view table) {
    // The result of the search is not checked, so `table` must be a known name.
    return *std::ranges::find(TableSchemas(), table, &TableSchema::name);
}

/// Writes one cell of a shipped table over, for the loads that follow.
inline void Overwrite(const TableSchema& schema, int row, std::string_view column, std::string_view cell) {
    std::vector<std::string> lines = Split(Use<Resources>().Read(schema.file), '\n');
    // `row` counts from 0 after the header lines, whatever key the row has.
    std::string& line = lines[row + TableSchema::headerLines];
    std::vector<std::string> cells = Split(line, '\t');
    cells[schema.columns.Value(column)] = cell;
    line = Join(cells, "\t");
    Use<Resources>().Put(schema.file, Join(lines, "\n"));
}

inline void Overwrite(std::string_view table, int row, std::string_view column, std::string_view cell) {
    Overwrite(SchemaOf(table), row, column, cell);
}

} // namespace kestrun
