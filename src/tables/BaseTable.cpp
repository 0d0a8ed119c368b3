/*
 * Splits tab-separated text into one flat list of cells and reads them back by row and column as
 * text or numbers. The schema decides the shape, and Parse has to fill the cells before they are
 * read. Faults in the data become a TableError that names file and line, while a bad index throws
 * std::out_of_range.
 */
#include "tables/BaseTable.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

namespace kestrun {

TableError::TableError(const TableSchema& schema, int line, std::string_view fault)
    : std::runtime_error(fmt::format("{}:{}: {}", schema.file, line, fault)) {}

void BaseTable::Parse(std::string_view text) {
    const std::vector<std::string> lines = Split(text, '\n');
    const std::size_t width = schema->columns.Count();
    cells.clear();
    cells.reserve(width * schema->keys.Count());
    // The schema's keys set the number of rows: further lines and surplus cells are ignored, and a
    // missing line counts as one with 0 cells.
    for (int row = 0; row < schema->keys.Count(); ++row) {
        const std::size_t line = row + TableSchema::headerLines;
        std::vector<std::string> fields = line < lines.size() ? Split(lines[line], '\t') : std::vector<std::string>();
        if (fields.size() < width)
            throw TableError(*schema, TableSchema::LineOf(row),
                             fmt::format("row {} has {} of {} cells", schema->keys.Name(row), fields.size(), width));
        std::move(fields.begin(), fields.begin() + width, std::back_inserter(cells));
    }
}

const std::string& BaseTable::Text(int row, int column) const {
    const int width = schema->columns.Count();
    // The column needs its own check, since the flat index would hide a bad one: with 5 columns,
    // row 1, column 7 is cell 12, which belongs to row 2, column 2.
    if (row < 0 || row >= Count() || column < 0 || column >= width)
        throw std::out_of_range(fmt::format("table {} has no cell in row {}, column {}", schema->name, row, column));
    return cells[row * width + column];
}

// An empty optional means that the cell could not be parsed; the message quotes its text and names
// its column.
template <class Number>
Number BaseTable::Require(std::optional<Number> parsed, int row, int column) const {
    if (!parsed)
        throw TableError(*schema, TableSchema::LineOf(row),
                         fmt::format("{}: \"{}\" is not a number of the column's kind", schema->columns.Name(column),
                                     Text(row, column)));
    return *parsed;
}

int BaseTable::Int(int row, int column) const {
    return Require(TryParseInt(Text(row, column)), row, column);
}

std::int64_t BaseTable::Long(int row, int column) const {
    return Require(TryParseLong(Text(row, column)), row, column);
}

float BaseTable::Float(int row, int column) const {
    return Require(TryParseFloat(Text(row, column)), row, column);
}

} // namespace kestrun
