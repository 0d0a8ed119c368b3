/*
 * Stores one number, the gems collected, and derives the rest from the settings row and from
 * whether the permanent purchase is made. That purchase switches the capacity and the gain for
 * repeated levels, so the same stored number can mean another state afterwards. Fill adds and
 * PayOut empties; neither consults GetState.
 */
#include "shop/offers/SafeBox.h"

#include "engine/app/Log.h"
#include "frame/save/SaveMgr.h"
#include "items/RewardMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "shop/goods/StoreCfgBean.h"
#include "tables/keys/materials.h"
#include "tables/keys/safeBoxCfg.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

constexpr std::string_view contentKey = "BaoXianXiang";

} // namespace

int SafeBox::Setting(safeBoxCfgType column) {
    return Tables::safeBoxCfg().Int(safeBoxCfgKey::A1, column);
}

int SafeBox::GetMax() {
    return Setting(IsUpgraded() ? safeBoxCfgType::pmtlimit : safeBoxCfgType::oncelimit);
}

int SafeBox::Content() {
    return std::min(SaveMgr::GetInt(contentKey), GetMax());
}

bool SafeBox::IsUpgraded() {
    return StoreCfgBean(storeCfgKey::safeBox002).GetLeftBuyTimes() <= 0;
}

SafeBox::State SafeBox::GetState() {
    const bool isEnough = Content() >= Setting(safeBoxCfgType::canBuy);
    // After the upgrade, reaching the buying threshold is not enough: the box must be full as
    // well.
    if (IsUpgraded())
        return isEnough && IsFull() ? State::Claimable : State::Filling;
    return isEnough ? State::Buyable : State::TooLow;
}

// With a capacity of 100, a Cumulant of 10 and a first pass worth 30, a stored 85 becomes 115 on a
// first pass, while 90 is set to 100.
void SafeBox::Fill(bool isFirstPass) {
    const int stored = SaveMgr::GetInt(contentKey);
    const int repeated = Setting(IsUpgraded() ? safeBoxCfgType::supCumulant : safeBoxCfgType::Cumulant);
    const int added = isFirstPass ? Setting(safeBoxCfgType::firstPass) : repeated;
    // Only the smallest step is tested, so more than the capacity may be stored; the upgrade pays that out too.
    if (stored + Setting(safeBoxCfgType::Cumulant) >= GetMax())
        return SaveMgr::SetInt(contentKey, GetMax());
    SaveMgr::SetInt(contentKey, stored + added);
    Log::Info("{}{}", isFirstPass ? "保险柜首次:" : IsUpgraded() ? "保险柜高级:" : "保险柜普通:", added);
}

void SafeBox::PayOut() {
    // Content is capped by the capacity at this moment, so the permanent purchase has to be
    // counted first if its own capacity is to apply.
    if (const int gems = Content(); gems > 0)
        RewardMgr::ObtainReward(materialsKey::matCash, gems, ItemPlayType::ShowWindow);
    SaveMgr::SetInt(contentKey, 0);
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_BaoXianGui);
}

} // namespace kestrun
