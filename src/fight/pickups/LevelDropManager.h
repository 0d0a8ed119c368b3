#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"
#include "levels/LevelTables.h"

#include <string>
#include <vector>

namespace kestrun {

/// One card of an offer.
struct DropItemInfo {
    /// Of a skill piece or a material.
    std::string id;
    /// The level that the piece would reach, or the amount.
    int num = 0;

    bool operator==(const DropItemInfo&) const = default;
};

/// Draws what the running fight offers: the cards of a level-up and of a special chest, and the resources that elites
/// and crates drop. It keeps no state. When too few skill pieces qualify, resources fill an offer up.
class LevelDropManager final : public SingletonBase<LevelDropManager> {
public:
    /// New pieces, next levels and evolutions, all different, drawn by their weights.
    std::vector<DropItemInfo> getLevelUpBdDrop(int num) const;
    /// Only next levels of pieces that the leader owns.
    std::vector<DropItemInfo> specialBoxDrop(int num) const;
    /// Amounts by material id: `num` different entries of the column, or all of them in order if it has no more.
    OrderedMap<std::string, int> getLevevUpResourcesDrop(levelDropType column, int num) const;
    /// The level of one of the weapon's evolutions, at random; 0 if none is within reach.
    int getChangeLv(const std::string& id, bool isIgnoreUnlock) const;
    /// The levels of all that are within reach.
    std::vector<int> getChangeList(const std::string& id, bool isIgnoreUnlock) const;

private:
    bool canAdd(const std::string& id, bool isWeapon, bool isMax) const;
    std::vector<DropItemInfo> getDropList(std::vector<std::string> candidates, int num) const;
    DropItemInfo getDropInfo(const std::string& id) const;
};

} // namespace kestrun
