/*
 * Builds an offer from a video slot or a goods row, and carries it out against the saved count of
 * the day. Left compares that count with dayMax, IsAvailable rests on Left, and Take checks both
 * limit and price before it changes anything. An offer holds only what the tables said when it was
 * made; the count is read from the save on each call.
 */
#include "shop/goods/StaminaOffer.h"

#include "engine/app/Log.h"
#include "frame/common/Common.h"
#include "frame/save/SaveMgr.h"
#include "items/ItemManager.h"
#include "items/MainMaterialsPanel.h"
#include "items/MaterialsMgr.h"
#include "shop/goods/StoreCfgBean.h"
#include "tables/keys/adConfig.h"
#include "tables/keys/materials.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

// Each is followed by the date.
constexpr const char* videoCountPrefix = "BuyLifeAD_";
constexpr const char* gemCountPrefix = "BuyLifeCash_";

/// The first field of the slot's `value` when the second is an amount of stamina.
constexpr std::string_view paysStamina = "1";

// A limit of 0 in the tables means no limit. It must not reach dayMax as 0, which would mean that
// nothing is left.
std::optional<int> LimitOf(int cell) {
    return cell == 0 ? std::nullopt : std::optional(cell);
}

} // namespace

StaminaOffer StaminaOffer::ForVideo() {
    const auto slot = Tables::adConfig().GetByKey(adConfigKey::ad010);
    const std::vector<std::string> value = slot.GetContentArr(adConfigType::value, ',');
    StaminaOffer offer;
    offer.countPrefix = videoCountPrefix;
    // A value of "1,30" pays 30 stamina. With another first field dayMax keeps its default of 0,
    // so the offer counts as used up.
    if (value[0] == paysStamina) {
        offer.stamina = ParseInt(value.at(1));
        offer.dayMax = LimitOf(slot.IntOr(adConfigType::dayMax, 0));
    } else {
        Log::Error("StaminaOffer:: the video slot pays no stamina");
    }
    return offer;
}

StaminaOffer StaminaOffer::ForGems() {
    const StoreCfgBean goods(storeCfgKey::g010);
    StaminaOffer offer;
    offer.countPrefix = gemCountPrefix;
    offer.stamina = goods.Rewards.at(0).Num;
    offer.price = {goods.CostmatKey, static_cast<int>(goods.GamePrice)};
    // Any other limit type leaves dayMax at 0, and the offer cannot be taken.
    if (goods.m_LimitType == GoodsLimitType::None)
        offer.dayMax.reset();
    else if (goods.m_LimitType == GoodsLimitType::Daily)
        offer.dayMax = LimitOf(goods.m_Shop_LimitTimes);
    return offer;
}

std::optional<int> StaminaOffer::Left() const {
    // With a limit of 5 and 2 taken today, 3 are left.
    return dayMax ? std::optional(*dayMax - SaveMgr::GetInt(CountKey())) : std::nullopt;
}

bool StaminaOffer::Take() const {
    // The limit is tested first, so that a used-up offer does not open the shortage window.
    if (!IsAvailable() || !MaterialsMgr::EnoughNum(price.Key, price.Num, true))
        return false;
    SaveMgr::SetInt(CountKey(), SaveMgr::GetInt(CountKey()) + 1);
    if (price.Num > 0)
        ItemManager::Instance().consumeItem(std::string(NameOf(price.Key)), price.Num);
    MaterialsMgr::AddNum(materialsKey::matLife, stamina);
    // Neither change sends an event, so that the tasks do not count it; the bar has to be told.
    if (const Ref<MainMaterialsPanel> bar = MainMaterialsPanel::Instance())
        bar->UpdateRes();
    return true;
}

std::string StaminaOffer::CountKey() const {
    // A new day reads a new key, so the count needs no reset.
    return countPrefix + Common::GetDateyyyMMdd();
}

} // namespace kestrun
