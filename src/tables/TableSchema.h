#pragma once

#include "tables/NameList.h"

namespace kestrun {

/// The shape of one configuration table, as content/tables/*.schema declares it.
struct TableSchema {
    /// What the generator writes: names are separated by blanks, forms by line breaks.
    struct Source {
        std::string_view name, path, keys, columns, forms;
    };

    explicit TableSchema(const Source& source)
        : name(source.name), file(std::string(source.path) + ".txt"), keys(name + "Key", source.keys),
          columns(name + "Type", source.columns), forms(source.forms) {}

    /// The line of the file, counted from 1, that holds a row.
    static int LineOf(int row) { return row + headerLines + 1; }

    static constexpr int headerLines = 2;

    std::string name;
    /// Below the content folder.
    std::string file;
    NameList keys;
    NameList columns;
    /// The columns' cell forms, one to a line. Only the content check reads them.
    std::string_view forms;
};

/// The schemas of all tables, in load order.
const std::vector<TableSchema>& TableSchemas();

} // namespace kestrun
