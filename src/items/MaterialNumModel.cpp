#include "items/MaterialNumModel.h"

#include "tables/keys/materials.h"

namespace kestrun {

MaterialNumModel::MaterialNumModel(std::string_view keyName, int num)
    : Key(ParseKey<materialsKey>(keyName)), Num(num) {}

std::vector<MaterialNumModel> ParseMaterialList(std::string_view text) {
    std::vector<MaterialNumModel> list;
    if (text.empty())
        return list;
    for (const std::string& entry : Split(text, ';')) {
        const std::vector<std::string> fields = Split(entry, ',');
        if (fields.size() < 2)
            throw std::invalid_argument("the material \"" + entry + "\" has no count");
        list.emplace_back(fields[0], ParseInt(fields[1]));
    }
    return list;
}

} // namespace kestrun
