/*
 * Drives the check in stages: it loads the tables, holds each cell against the form of its column,
 * and then calls the rules that the other files have registered. Faults gather in one list, which
 * also decides whether the next stage runs.
 */
#include "dev/check/ContentCheck.h"

#include "dev/check/CellForm.h"
#include "engine/app/Failures.h"
#include "engine/scene/Templates.h"
#include "tables/TableMgr.h"

#include <fmt/format.h>

namespace kestrun {

std::vector<ContentRules::Rule>& ContentRules::All() {
    // Made on first use, as the constants that fill it are set up in several files, in no fixed
    // order.
    static std::vector<Rule> rules;
    return rules;
}

void ContentCheck::Run() {
    // Unlike the immediate load, this one goes on after a faulty table.
    TableMgr::Instance().LoadBaseConfig({}, true);
    App::Current().Step(0);
    Use<Failures>().Take();
    faults = TableMgr::Instance().Errors();
    if (!faults.empty())
        return;

    for (const TableSchema& schema : TableSchemas())
        CheckCells(LoadedTable(schema.name));
    if (!faults.empty())
        return;

    for (const ContentRules::Rule rule : ContentRules::All()) {
        try {
            rule(*this);
        } catch (const std::exception& error) {
            // A rule that throws is cut short, but the ones after it still run.
            faults.emplace_back(error.what());
        }
    }
}

void ContentCheck::Fault(std::string_view file, int line, std::string_view message) {
    faults.push_back(fmt::format("{}:{}: {}", file, line, message));
}

void ContentCheck::CheckCells(const BaseTable& table) {
    const TableSchema& schema = table.Schema();
    const std::vector<std::string> forms = Split(schema.forms, '\n');
    for (int column = 0; column < schema.columns.Count(); ++column) {
        // The schema's forms stand one to a line, in the order of the columns.
        const CellForm form(forms[column]);
        for (const NamedRow& row : RowsOf(table))
            for (const std::string& finding : form.Check(table.Text(row.Index(), column), row.Name()))
                Fault(row, schema.columns.Name(column) + ": " + finding);
    }
}

Node& Specimen(std::string_view path) {
    Node& holder = Node::Create("Specimen");
    // Inactive before the template is placed in it, so that nothing there wakes.
    holder.SetActive(false);
    holder.Destroy();
    return Instantiate(path, holder);
}

} // namespace kestrun
