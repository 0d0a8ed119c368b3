#pragma once

#include "tables/TableRow.h"

namespace kestrun {

class Node;

/// Finds the faults of the running app's content. The tables' shapes come first, then the forms of their cells, then
/// the rules; each stage runs only if the one before found nothing, so a rule may take every cell to be well formed.
class ContentCheck {
public:
    /// Loads the tables itself.
    void Run();

    /// Each reads "file:line: message".
    const std::vector<std::string>& Faults() const { return faults; }

    /// Records `rule` as a fault of the row unless it holds, and gives `holds`.
    template <class Column>
    bool Expect(bool holds, const TableRow<Column>& row, std::string_view rule) {
        if (!holds)
            Fault(row, rule);
        return holds;
    }
    template <class Column>
    void Fault(const TableRow<Column>& row, std::string_view message) {
        Fault(row.Owner().Schema().file, TableSchema::LineOf(row.Index()), row.Name() + ": " + std::string(message));
    }
    void Fault(std::string_view file, int line, std::string_view message);

private:
    void CheckCells(const BaseTable& table);

    std::vector<std::string> faults;
};

/// The rules of one area of the game. Each area has a file here that defines a constant of this class, and thereby
/// adds its rules to the check.
class ContentRules {
public:
    using Rule = void (*)(ContentCheck&);

    ContentRules(std::initializer_list<Rule> rules) { All().insert(All().end(), rules); }

    static std::vector<Rule>& All();
};

/// An instance of a template for a rule to look at. It never wakes, and is gone at the end of the frame.
Node& Specimen(std::string_view path);

} // namespace kestrun
