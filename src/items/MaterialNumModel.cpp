/*
 * Turns material texts into amounts. Both list readers share one parser and differ in the width of
 * the count and in whether the id is resolved to a key, which only the 32-bit one does.
 */
#include "items/MaterialNumModel.h"

#include "tables/keys/materials.h"

namespace kestrun {
namespace {

// Count follows from the parser passed in. "matCoin,100;mtl006,5" gives the pairs matCoin, 100 and
// mtl006, 5; fields after the second are ignored.
template <class Count>
std::vector<std::pair<std::string, Count>> ParseEntries(std::string_view text, Count (*parseCount)(std::string_view)) {
    std::vector<std::pair<std::string, Count>> entries;
    if (text.empty())
        return entries;
    for (const std::string& entry : Split(text, ';')) {
        const std::vector<std::string> fields = Split(entry, ',');
        if (fields.size() < 2)
            throw std::invalid_argument("the material \"" + entry + "\" has no count");
        entries.emplace_back(fields[0], parseCount(fields[1]));
    }
    return entries;
}

} // namespace

MaterialNumModel::MaterialNumModel(std::string_view keyName, int num)
    : Key(ParseKey<materialsKey>(keyName)), Num(num) {}

std::vector<MaterialNumModel> ParseMaterialList(std::string_view text) {
    std::vector<MaterialNumModel> list;
    for (const auto& [id, count] : ParseEntries(text, ParseInt))
        list.emplace_back(id, count);
    return list;
}

std::vector<std::pair<std::string, std::int64_t>> ParseLongMaterialList(std::string_view text) {
    return ParseEntries(text, ParseLong);
}

} // namespace kestrun
