#pragma once

#include "levels/LevelTables.h"

#include <algorithm>
#include <iterator>

namespace kestrun {

/// The level rows of every level set, whether or not a screen leads to it.
inline std::vector<TableRow<levelType>> AllLevels() {
    std::vector<TableRow<levelType>> levels;
    for (const TableSchema& schema : TableSchemas())
        if (schema.name.ends_with("_level"))
            std::ranges::copy(RowsOf<TableRow<levelType>>(LoadedTable(schema.name)), std::back_inserter(levels));
    return levels;
}

} // namespace kestrun
