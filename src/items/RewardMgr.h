#pragma once

#include "engine/base/Callback.h"
#include "items/ItemPlayType.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

class Node;
enum class storeCfgKey;
class HeroConfigInfo;
struct HeroInfo;

/// The one road by which the player is given materials. A grant swaps boxes for their contents, adds and saves the
/// amounts at once, and sends a `MaterialChange` for each; with `ShowWindow`, only when the reward window closes.
class RewardMgr {
public:
    RewardMgr() = delete;

    // `fxStartPoint` is the widget from which the icons fly.
    static void ObtainRewards(const std::vector<MaterialNumModel>& materialslists, ItemPlayType playType,
                              Ref<Node> fxStartPoint = {});
    /// `rewards` is a material list text.
    static void ObtainRewards(std::string_view rewards, ItemPlayType playType, Ref<Node> fxStartPoint = {});
    static void ObtainReward(const MaterialNumModel& reward, ItemPlayType playType, Ref<Node> fxStartPoint = {});
    static void ObtainReward(materialsKey key, int num, ItemPlayType playType, Ref<Node> fxStartPoint = {});
    /// Hands over goods that have been paid for, with all that a purchase brings: the buy count, the first purchase's
    /// doubling, VIP experience, the goods' own hook, the `Shopping` event and an upload of the save.
    static void ObtainRewards(storeCfgKey key, ItemPlayType playType, bool DelBuyTimes);

    // These only show. `closeCall` runs once, however the window is closed.
    static void ShowObtainRewards(const std::vector<MaterialNumModel>& rewards, Callback<> closeCall = {});
    static void ShowObtainRewards(const MaterialNumModel& reward, Callback<> closeCall = {});
    static void ShowObtainRewards(const HeroInfo& hero, Callback<> closeCall = {});
    static void ShowObtainRewards(const HeroConfigInfo& hero, Callback<> closeCall = {});
};

} // namespace kestrun
