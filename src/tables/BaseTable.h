#pragma once

#include "tables/TableSchema.h"

#include <cstdint>
#include <stdexcept>

namespace kestrun {

/// A table text that does not match its schema. The message reads "file:line: what is wrong".
class TableError : public std::runtime_error {
public:
    TableError(const TableSchema& schema, int line, std::string_view fault);
};

/// The cells of one configuration table by row and column number. TableMgr owns one for each table; game code reads
/// it through a Table, or through TableRow where only the table's name is known. Every miss throws.
class BaseTable {
public:
    explicit BaseTable(const TableSchema& schema) : schema(&schema) {}

    /// Takes the rows by position from tab-separated text. Throws TableError at the first row that is missing or
    /// short; the rows above it stay readable.
    void Parse(std::string_view text);

    const TableSchema& Schema() const { return *schema; }
    /// The rows parsed so far.
    int Count() const { return static_cast<int>(cells.size()) / schema->columns.Count(); }

    const std::string& Text(int row, int column) const;
    int Int(int row, int column) const;
    std::int64_t Long(int row, int column) const;
    float Float(int row, int column) const;

private:
    template <class Number>
    Number Require(std::optional<Number> parsed, int row, int column) const;

    const TableSchema* schema;
    std::vector<std::string> cells;
};

/// The running game's table at this place of the load order. Throws if its load has not begun.
const BaseTable& LoadedTable(int place);
/// The same by the table's name, such as "L01001_award". Throws if there is no such table.
const BaseTable& LoadedTable(std::string_view name);

} // namespace kestrun
