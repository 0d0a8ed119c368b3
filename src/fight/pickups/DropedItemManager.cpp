/*
 * Reads the level's entries, each an id and an amount, from the award table. Rewards join the
 * fight's collection, while unlocks fill a separate map.
 */
#include "fight/pickups/DropedItemManager.h"

#include "fight/FightInfo.h"
#include "levels/LevelTables.h"

namespace kestrun {

REGISTER_CLASS(DropedItemManager);

const DropedItemManager::Items& DropedItemManager::getLevelPassDropItems() {
    // Amounts add up: 3 collected and a reward of 5 make 8.
    for (const auto& entry : Tables::award().Entries(FightInfo::LevelID(), awardType::award))
        addItem(entry[0], ParseInt(entry.at(1)));
    return dropItems;
}

DropedItemManager::Items DropedItemManager::getUnlockItem() const {
    Items unlocked;
    for (const auto& entry : Tables::award().Entries(FightInfo::LevelID(), awardType::unlock))
        unlocked.Add(entry[0], ParseInt(entry.at(1)));
    return unlocked;
}

} // namespace kestrun
