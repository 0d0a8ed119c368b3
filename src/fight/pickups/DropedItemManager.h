#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"

#include <string>

namespace kestrun {

/// The materials that the player has collected in the fight, which the result window grants. They are never saved.
class DropedItemManager final : public SingletonBase<DropedItemManager> {
public:
    /// Amounts by material id.
    using Items = OrderedMap<std::string, int>;

    void addItem(const std::string& id, int num) { dropItems[id] += num; }
    /// Empties the collection, at the end of a fight.
    void GameInit() { dropItems.Clear(); }

    const Items& getDropItems() const { return dropItems; }
    /// Adds the level's own rewards first, at each call.
    const Items& getLevelPassDropItems();
    /// What passing the level unlocks.
    Items getUnlockItem() const;

private:
    Items dropItems;
};

} // namespace kestrun
