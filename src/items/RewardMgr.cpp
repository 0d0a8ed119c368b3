/*
 * Grants materials and shop goods to the player and reports how the amounts change. The shorter
 * `ObtainReward` and `ObtainRewards` overloads turn their arguments into a list and end in the
 * list overload, which swaps the entries, adds the results, and then announces them, either at
 * once or through the close callback of the reward window. The purchase overload puts its
 * bookkeeping around the same path. The `ShowObtainRewards` overloads open the window without
 * adding anything.
 */
#include "items/RewardMgr.h"

#include "frame/events/GlobalEvent.h"
#include "items/BaseMatSwapper.h"
#include "items/MaterialsEventBean.h"
#include "items/MaterialsMgr.h"
#include "items/windows/ObtainRewardWindow.h"
#include "progression/tasks/TaskMgr.h"
#include "server/ServerData.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/materials.h"
#include "tables/keys/storeCfg.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

/// What is really granted for an entry.
std::vector<MaterialNumModel> Swapped(const MaterialNumModel& entry) {
    // A material whose table row names no swap class is granted as it stands. Otherwise the class
    // is made from its name, and one entry can turn into several.
    const std::string& swapper = Tables::materials().Text(entry.Key, materialsType::swapclass);
    if (swapper.empty())
        return {entry};
    return ClassRegistry::Make<BaseMatSwapper>(swapper)->Swap(entry.Key, entry.TotalNum());
}

// The amount is read on both sides of the addition, so a list that names a material twice gives
// two linked changes: with 10 held, grants of 5 and 3 report 10 to 15 and then 15 to 18.
MaterialsEventBean Grant(const MaterialNumModel& reward) {
    const std::int64_t before = MaterialsMgr::GetNum(reward.Key);
    MaterialsMgr::AddNum(reward);
    return {reward.Key, before, MaterialsMgr::GetNum(reward.Key)};
}

void ShowInWindow(const auto& reward, Callback<> closeCall) {
    const auto window = UIManager::OpenUIWindow<ObtainRewardWindow>();
    window->CloseCall = std::move(closeCall);
    window->SetInfo(reward);
}

} // namespace

void RewardMgr::ObtainRewards(const std::vector<MaterialNumModel>& materialslists, ItemPlayType playType,
                              Ref<Node> fxStartPoint) {
    std::vector<MaterialNumModel> rewards;
    std::vector<MaterialsEventBean> changes;
    for (const MaterialNumModel& entry : materialslists) {
        for (const MaterialNumModel& reward : Swapped(entry)) {
            rewards.push_back(reward);
            changes.push_back(Grant(reward));
        }
    }

    // Captures copies, because with a window this runs after the method has returned and its
    // locals are gone.
    const auto announce = [changes, play = playType & ItemPlayType::Play, fxStartPoint] {
        for (const auto& [key, before, after] : changes)
            GlobalEvent::DispatchEvent(EMCommonEvent::MaterialChange, {key, before, after, play, fxStartPoint});
    };
    if ((playType & ItemPlayType::ShowWindow) == ItemPlayType::ShowWindow)
        ShowObtainRewards(rewards, {App::Current(), announce});
    else
        announce();
}

void RewardMgr::ObtainRewards(std::string_view rewards, ItemPlayType playType, Ref<Node> fxStartPoint) {
    ObtainRewards(ParseMaterialList(rewards), playType, fxStartPoint);
}

void RewardMgr::ObtainReward(const MaterialNumModel& reward, ItemPlayType playType, Ref<Node> fxStartPoint) {
    ObtainRewards(std::vector{reward}, playType, fxStartPoint);
}

void RewardMgr::ObtainReward(materialsKey key, int num, ItemPlayType playType, Ref<Node> fxStartPoint) {
    ObtainReward({key, num}, playType, fxStartPoint);
}

void RewardMgr::ObtainRewards(storeCfgKey key, ItemPlayType playType, bool DelBuyTimes) {
    const StoreCfgBean goods(key);
    if (DelBuyTimes && goods.LimitType() != GoodsLimitType::None)
        goods.AddBuyTimes(1);

    std::vector<MaterialNumModel> rewards = goods.GetFinallyRewards();
    // Read before the loop and cleared only after the grant. The doubling comes before any swap,
    // so an entry of 60 enters the grant as 120.
    const bool doubled = goods.EnableDouble();
    for (MaterialNumModel& reward : rewards) {
        if (doubled)
            reward = {reward.Key, reward.Num * 2};
        // Counts one for each entry, whatever its amount, under the key from before any swap.
        TaskMgr::Instance().triggerTask(TaskIdStaticStr::ShopBuy, {NameOf(reward.Key), 1});
    }
    // The list overload opens the window even for an empty list, so goods without rewards must
    // skip it.
    if (!rewards.empty())
        ObtainRewards(rewards, playType);
    if (doubled)
        goods.SetDoubleEnalbe(false);

    VipMgr::Instance().AddVipPoint(Tables::storeCfg().Int(key, storeCfgType::vipExp));
    goods.DoExtraReward();
    GlobalEvent::DispatchEvent(EMCommonEvent::Shopping, {key});
    // Comes last, so that the changes above have been made when the upload starts.
    ServerData::Instance().UpLoadCurAccountData();
}

void RewardMgr::ShowObtainRewards(const std::vector<MaterialNumModel>& rewards, Callback<> closeCall) {
    ShowInWindow(rewards, std::move(closeCall));
}

void RewardMgr::ShowObtainRewards(const MaterialNumModel& reward, Callback<> closeCall) {
    ShowInWindow(reward, std::move(closeCall));
}

void RewardMgr::ShowObtainRewards(const HeroInfo& hero, Callback<> closeCall) {
    ShowInWindow(hero, std::move(closeCall));
}

void RewardMgr::ShowObtainRewards(const HeroConfigInfo& hero, Callback<> closeCall) {
    ShowInWindow(hero, std::move(closeCall));
}

} // namespace kestrun
