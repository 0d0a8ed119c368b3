#pragma once

#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

enum class materialsKey;

/// An amount of one material, to grant or to spend.
struct MaterialNumModel {
    MaterialNumModel() = default;
    MaterialNumModel(materialsKey key, int num) : Key(key), Num(num) {}
    /// Throws if no material has the name.
    MaterialNumModel(std::string_view keyName, int num);

    int TotalNum() const { return Num + ExNum; }
    int NormalNum() const { return Num; }
    bool operator==(const MaterialNumModel&) const = default;

    materialsKey Key{};
    int Num = 0;
    /// The extra gift of a goods row.
    int ExNum = 0;
};

/// Counts by material id, as costs are summed up.
using MaterialCounts = OrderedMap<std::string, int>;

/// Reads a list such as "matCoin,100;mtl006,5"; the empty text has no entries. Throws at a malformed entry.
std::vector<MaterialNumModel> ParseMaterialList(std::string_view text);
/// The same as ids and counts, for spending: what is held may exceed 32 bits.
std::vector<std::pair<std::string, std::int64_t>> ParseLongMaterialList(std::string_view text);

} // namespace kestrun
