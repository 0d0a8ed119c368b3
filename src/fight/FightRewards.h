#pragma once

#include "fight/pickups/DropedItemManager.h"

namespace kestrun {

/// What the fight pays: the collected items and the level's own rewards, with the leader's and the VIP bonuses. A loss
/// pays a share that grows with the progress. Amounts that come to nothing are left out. Call it once for a fight.
DropedItemManager::Items SettleFightRewards(bool isWin);

/// Tells the offers, the analytics and the tasks how the fight went, and uploads the save.
void ReportFightResult(bool isWin);

} // namespace kestrun
