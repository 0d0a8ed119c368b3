/*
 * Decides which gift packs are offered and passes a purchase to PayMgr if the level and the stock
 * allow it. The sets are fixed lists whose order counts, since FirstBuyable returns a position in
 * them. GiftPacks holds no state and asks StoreCfgBean each time. DailyDeal works from the record
 * in GoodsMgr: AdvanceDay moves its index, and Goods turns that index into a key.
 */
#include "shop/offers/GiftPacks.h"

#include "frame/LanguageMgr.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "shop/goods/GoodsMgr.h"
#include "shop/pay/PayMgr.h"
#include "tables/keys/giftBag.h"
#include "tables/keys/storeCfg.h"
#include "ui/tips/GameTopTip.h"

#include <algorithm>

namespace kestrun {
namespace {

constexpr int levelNeededText = 460;
constexpr int soldOutText = 956;
constexpr storeCfgKey firstDeal = storeCfgKey::dailyDeals001;

using enum storeCfgKey;

} // namespace

GiftPacks::Keys GiftPacks::NoviceSet() {
    return {noviceBag001, noviceBag002, noviceBag003};
}

GiftPacks::Keys GiftPacks::SectionSet() {
    return {sectionBag001, sectionBag002, sectionBag003, sectionBag004, sectionBag005};
}

GiftPacks::Keys GiftPacks::HeroSet() {
    const Keys weekday{spofr006, spofr007, spofr008, spofr009, spofr010};
    // The first weekday pack's open days stand for all five. An empty list has to be ruled out
    // separately, because IsOpenToday takes it to mean every day.
    if (!StoreCfgBean(weekday[0]).OpenDays.empty() && IsOpenToday(weekday[0]) && FirstBuyable(weekday))
        return weekday;
    return {spofr001, spofr002, spofr003, spofr004, spofr005};
}

std::optional<int> GiftPacks::FirstBuyable(const Keys& keys) {
    const auto found = std::ranges::find_if_not(keys, IsSoldOut);
    return found == keys.end() ? std::nullopt : std::optional<int>(found - keys.begin());
}

bool GiftPacks::IsSoldOut(storeCfgKey key) {
    return !StoreCfgBean(key).canBuy();
}

bool GiftPacks::IsOpenToday(storeCfgKey key) {
    const std::vector<DayOfWeek> days = StoreCfgBean(key).OpenDays;
    return days.empty() || std::ranges::find(days, GameTimeHelper::GetDateTime().GetDayOfWeek()) != days.end();
}

std::optional<std::int64_t> GiftPacks::SecondsLeft(storeCfgKey key) {
    const std::vector<DayOfWeek> days = StoreCfgBean(key).OpenDays;
    if (days.empty())
        return std::nullopt;
    if (!IsOpenToday(key))
        return 0;
    // Counts to the day after the last one listed, so the list must end with the last day of the
    // run: for Friday to Sunday, the next Monday.
    const DateTime end = GameTimeHelper::GetNextWeekDay(GameTimeHelper::GetNextDayOfWeek(days.back()));
    return static_cast<std::int64_t>(GameTimeHelper::GetTimeSpan(end).TotalSeconds());
}

bool GiftPacks::IsUnlocked(std::string_view unlock) {
    // "L01-3-5" gives three parts to check, and a text without '-' sets no condition. With two
    // parts, at(2) throws.
    const std::vector<std::string> level = Split(unlock, '-');
    return level.size() < 2 ||
           PlayerInfoMgr::Instance().checkIsLevelPassed(level[0], ParseInt(level[1]), ParseInt(level.at(2)));
}

void GiftPacks::Buy(storeCfgKey key, std::string_view unlock) {
    if (!IsUnlocked(unlock)) {
        const std::vector<std::string> level = Split(unlock, '-');
        GameTopTip::Tips(LanguageMgr::Format(levelNeededText, level[1], level[2]));
    } else if (IsSoldOut(key)) {
        GameTopTip::Tips(LanguageMgr::GetValue(soldOutText));
    } else {
        PayMgr::Instance().BuyGoods(key);
    }
}

void DailyDeal::AdvanceDay() {
    GoodsMgr& goods = GoodsMgr::Instance();
    const GoodsMgr::BuyMsgBean& deal = goods.BuyMsg();
    // A deal that was not bought stays in place however many days go by. Clearing the mark keeps a
    // second call on the same day from moving on again.
    if (deal.XinShowTodayIsBuy == 1 && deal.XinShowBuyLastDay != GameTimeHelper::GetDayStr()) {
        goods.SetBuyXinsShouwIndex(deal.XinShouBuyIndex + 1);
        goods.SetTodayIsBuy(false);
    }
}

storeCfgKey DailyDeal::Goods() {
    // Relies on the deals' keys following one another in the enum: index 2 is two keys after
    // dailyDeals001.
    return static_cast<storeCfgKey>(static_cast<int>(firstDeal) + GoodsMgr::Instance().BuyMsg().XinShouBuyIndex);
}

std::vector<float> DailyDeal::Chances(storeCfgKey key) {
    const std::string& bag = Tables::storeCfg().Text(key, storeCfgType::giftBagId);
    std::vector<float> chances;
    for (const std::string& chance : Tables::giftBag().List(bag, giftBagType::pro, ','))
        chances.push_back(ParseFloat(chance));
    return chances;
}

} // namespace kestrun
