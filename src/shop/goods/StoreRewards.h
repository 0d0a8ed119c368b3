#pragma once

#include "engine/base/Ref.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

enum class storeCfgKey;

/// Decides what a purchase grants. The `swapRewardsClass` cell of the goods names a registered class derived from this
/// one, which is made for that one grant.
class BaseStoreSwapReward : public Object {
public:
    virtual std::vector<MaterialNumModel> SwapRewards(storeCfgKey key) = 0;
};

/// What a purchase does after its rewards and its VIP experience are granted. The `rewardClassName` cell of the goods
/// names a registered class derived from this one, which is made for that one grant.
class BaseStoreReward : public Object {
public:
    virtual void DoReward(storeCfgKey key) = 0;
};

} // namespace kestrun
