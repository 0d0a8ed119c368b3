/*
 * Parses a column's notation into a tree of forms and measures cells against it. Reading works
 * from the front: each step cuts what it has understood off a shared string_view, so a nested form
 * takes up where its parent stopped, and anything left over at the end is an error. Checking goes
 * down the same tree, splitting the cell at each form's separator until a single value is left to
 * compare with its kind. The look-ups need the tables, resources and classes of the running app.
 */
#include "dev/check/CellForm.h"

#include "engine/base/ClassRegistry.h"
#include "engine/resources/Resources.h"
#include "levels/LevelId.h"
#include "tables/NamedTexts.h"
#include "tables/keys/Language.h"

#include <fmt/format.h>

namespace kestrun {

namespace {

/// The named texts, read once for the whole check.
struct TextNames final : Service {
    NamedTexts texts{Use<Resources>().Read(NamedTexts::file)};
};

// The stop itself stays in `notation`, for Take to test. Without a stop, the whole rest is taken.
std::string_view TakeUntil(std::string_view& notation, std::string_view stops) {
    const std::string_view word = notation.substr(0, notation.find_first_of(stops));
    notation.remove_prefix(word.size());
    return word;
}

bool Take(std::string_view& notation, char expected) {
    const bool found = notation.starts_with(expected);
    notation.remove_prefix(found);
    return found;
}

/// Stricter than a look-up, which forgives blanks and takes digits for a row's number.
bool IsKey(std::string_view table, const std::string& key) {
    const NameList& keys = LoadedTable(table).Schema().keys;
    const auto value = keys.Find(key);
    // The name found must read back exactly as it was written.
    return value && keys.Name(*value) == key;
}

// The id "12" is looked up as "A12", and counts only if its English text is not empty.
bool IsWrittenText(std::string_view id) {
    const std::string key = "A" + std::string(id);
    return IsKey("Language", key) && !Tables::Language().Text(key, LanguageType::English).empty();
}

bool IsLevel(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '-');
    if (parts.size() != 3 || parts[0] != mainLevelMode)
        return false;
    // A part that is no number becomes 0, which as a level fails the range below. The table is
    // sought by name among the schemas, so a chapter without one gives false.
    const int chapter = TryParseInt(parts[1]).value_or(0), level = TryParseInt(parts[2]).value_or(0);
    const std::string table = MakeLevelSet(chapter) + "_level";
    return level >= 1 && level <= levelsPerChapter &&
           std::ranges::any_of(TableSchemas(), [&](const TableSchema& schema) { return schema.name == table; });
}

bool IsUnlockClause(const std::string& clause) {
    const std::vector<std::string> fields = Split(clause, ',');
    if (fields.size() != 2)
        return false;
    // An unreadable type becomes 0, which none of the cases accepts.
    const int type = TryParseInt(fields[0]).value_or(0);
    // Nothing raises the account level, so a clause that asks for more than 1 would never hold.
    if (type == 2)
        return fields[1] == "1";
    // The optional counts as true once it holds a number, whatever its value: "3,0" passes, "3,x"
    // and "7,1" do not.
    return type == 1 ? IsLevel(fields[1]) : type >= 3 && type <= 6 && TryParseInt(fields[1]);
}

bool IsFile(std::string_view folder, std::string_view name, std::string_view ending) {
    return Use<Resources>().Exists(fmt::format("{}{}{}", folder, name, ending));
}

} // namespace

CellForm::CellForm(std::string_view notation) {
    const std::string whole(notation);
    Read(notation);
    if (!notation.empty())
        throw std::invalid_argument(fmt::format("\"{}\" is no cell form", whole));
}

// In "list(; fields(, key:materials int))?" the outer call takes "list" and the separator ';',
// then reads one piece for each blank that follows. That piece takes "fields", ',' and its own two
// pieces, and stops behind its closing bracket. The outer call goes on with the second bracket and
// the '?'.
void CellForm::Read(std::string_view& notation) {
    arguments = Split(TakeUntil(notation, " ()?"), ':');
    kind = arguments.front();
    arguments.erase(arguments.begin());
    if (Take(notation, '(')) {
        if (kind == "oneOf") {
            arguments = Split(TakeUntil(notation, ")"), ' ');
        } else if (!notation.empty()) {
            separator = notation.front();
            notation.remove_prefix(1);
            while (Take(notation, ' ')) {
                pieces.push_back(CellForm());
                pieces.back().Read(notation);
            }
        }
        // A separator with no form behind it is refused here, as CheckPieces would have no piece
        // to index.
        if (!Take(notation, ')') || (separator && pieces.empty()))
            throw std::invalid_argument(fmt::format("the brackets of the cell form \"{}\" are incomplete", kind));
    }
    // Take comes first, so that a '?' behind a flag is consumed as well, though a flag may be
    // empty without it.
    mayBeEmpty = Take(notation, '?') || kind == "flag";
}

std::vector<std::string> CellForm::Check(std::string_view cell, std::string_view rowKey) const {
    // Emptiness is settled before the kind is looked at, so even a "text" cell needs the '?' to be
    // left blank.
    if (cell.empty())
        return mayBeEmpty ? std::vector<std::string>() : std::vector<std::string>{"must not be empty"};
    if (separator)
        return CheckPieces(cell, rowKey);
    const std::string expected = Expectation(cell, rowKey);
    if (expected.empty())
        return {};
    return {fmt::format("\"{}\" is not {}", cell, expected)};
}

std::vector<std::string> CellForm::CheckPieces(std::string_view cell, std::string_view rowKey) const {
    const std::vector<std::string> values = Split(cell, separator);
    const bool isList = kind == "list";
    // Fields are matched to pieces by place, so their numbers must agree before the loop indexes
    // them. A list may have any number of values, as each goes to its first piece.
    if (!isList && values.size() != pieces.size())
        return {fmt::format("\"{}\" must have {} fields", cell, pieces.size())};
    std::vector<std::string> findings;
    for (std::size_t i = 0; i < values.size(); ++i)
        std::ranges::move(pieces[isList ? 0 : i].Check(values[i], rowKey), std::back_inserter(findings));
    return findings;
}

// Gives only the noun phrase, which Check completes: the cell "x" of kind "int" becomes "x" is not
// a 32-bit whole number.
std::string CellForm::Expectation(std::string_view cell, std::string_view rowKey) const {
    const auto unless = [](bool fits, std::string expected) { return fits ? std::string() : expected; };
    if (kind == "text")
        return {};
    if (kind == "int")
        return unless(TryParseInt(cell).has_value(), "a 32-bit whole number");
    if (kind == "long")
        return unless(TryParseLong(cell).has_value(), "a whole number");
    if (kind == "float")
        return unless(TryParseFloat(cell).has_value(), "a number");
    if (kind == "flag")
        return unless(cell == "0" || cell == "1", "0 or 1");
    if (kind == "oneOf")
        return unless(std::ranges::count(arguments, cell), "one of " + Join(arguments, ", "));
    if (kind == "ownKey")
        return unless(cell == rowKey, "the key of this row; are the rows out of order?");
    // A second argument is put before the cell: with "key:materials:ab" the cell "7" must be the
    // key "ab7" of materials.
    if (kind == "key")
        return unless(IsKey(arguments.at(0), (arguments.size() > 1 ? arguments[1] : "") + std::string(cell)),
                      "a key of " + arguments.at(0));
    if (kind == "textId")
        return unless(IsWrittenText(cell), "the id of a text");
    if (kind == "textName")
        return unless(Use<TextNames>().texts.Find(cell), "the name of a text");
    if (kind == "unlock")
        return unless(cell == "0" || std::ranges::all_of(Split(cell, ';'), IsUnlockClause),
                      "a condition that can be met");
    if (kind == "picture")
        return unless(IsFile("", cell, ".svg"), "a picture");
    if (kind == "template")
        return unless(IsFile("", cell, ".xml"), "a template");
    if (kind == "sound")
        return unless(IsFile("Audio/", cell, ".wav"), "a sound");
    if (kind == "class")
        return unless(ClassRegistry::Contains(cell), "a registered class");
    throw std::invalid_argument(fmt::format("\"{}\" is no cell form", kind));
}

} // namespace kestrun
