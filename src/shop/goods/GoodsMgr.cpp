/*
 * Loads two saved objects, the map of goods records and the state of the deal, and writes the
 * matching one back when a setter changes it. Readers look a goods up without creating a record,
 * while writers go through Record, which creates it, and then save the whole map. Init has to load
 * both before a setter is used, or the save would overwrite the stored state. A time updater
 * resets the daily counts.
 */
#include "shop/goods/GoodsMgr.h"

#include "engine/app/Log.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "frame/time/GameTimeMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "shop/goods/PurchaseEffects.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

constexpr std::string_view goodsKey = "goods";
constexpr std::string_view dealKey = "goodsBuyMsg";
constexpr std::string_view resetDayKey = "GameShopTimerRefreshDaily";

/// Lifts the daily purchase limits.
class ShopDayRefreshUpdate final : public ITimeUpdateAble {
public:
    void OnTrack() override {
        if (GameTimeHelper::TakeNewDay(resetDayKey))
            GoodsMgr::Instance().RefreshBuyTimes(GoodsLimitType::Daily);
    }
};

} // namespace

REGISTER_CLASS(GoodsMgr);

void GoodsMgr::Init() {
    goodsMap = SaveMgr::GetMap<std::string, GoodsBean>(goodsKey);
    m_BuyMsgBean = SaveMgr::GetObj<BuyMsgBean>(dealKey);
}

void GoodsMgr::InitMgr() {
    // Called for its effect: the instance has to exist to hear of purchases.
    PurchaseEffects::Instance();
    GameTimeMgr::Instance().AddMinUpdater(std::make_shared<ShopDayRefreshUpdate>());
}

int GoodsMgr::GetBuyTimes(const std::string& id) const {
    const GoodsBean* goods = getGoodsById(id);
    return goods ? goods->BuyTimes : 0;
}

void GoodsMgr::SetBuyTimes(const std::string& id, int times) {
    Record(id).BuyTimes = times;
    save();
}

bool GoodsMgr::GetDoubleEnable(const std::string& id) const {
    const GoodsBean* goods = getGoodsById(id);
    // Goods without a record still pay twice, in line with the default EnableDouble of 1.
    return !goods || goods->EnableDouble == 1;
}

void GoodsMgr::SetDoubleEnable(const std::string& id, bool value) {
    Record(id).EnableDouble = value ? 1 : 0;
    Log::Info("{}IdDoubne:{}", id, value);
    save();
}

void GoodsMgr::RefreshBuyTimes(GoodsLimitType type) {
    // Asks for the limit of the moment: goods sold for a video count as daily until they fall back
    // on another pay type. The map is saved once, after the loop, not for each goods.
    for (const auto& row : Tables::storeCfg().Rows())
        if (const StoreCfgBean goods(row.GetKey()); goods.LimitType() == type)
            Record(goods.GoodsID).BuyTimes = 0;
    save();
}

void GoodsMgr::SetBuyXinsShouwIndex(int index) {
    // With seven deals, index 6 is kept and 7 becomes 0.
    m_BuyMsgBean.XinShouBuyIndex = index < dealDays ? index : 0;
    saveBuyMsg();
}

void GoodsMgr::SetBuyXinShouDate(std::string day) {
    m_BuyMsgBean.XinShowBuyLastDay = std::move(day);
    saveBuyMsg();
}

void GoodsMgr::SetTodayIsBuy(bool value) {
    m_BuyMsgBean.XinShowTodayIsBuy = value ? 1 : 0;
    saveBuyMsg();
}

void GoodsMgr::SetXinShouHeroID(std::string heroId) {
    m_BuyMsgBean.XinShouTargetHero = std::move(heroId);
    saveBuyMsg();
}

SharedHero GoodsMgr::GetCurXinShouHeroInfo() const {
    if (!m_BuyMsgBean.XinShouTargetHero.empty())
        return HeroDataMgr::Instance().GetDefaultHeroInfo(m_BuyMsgBean.XinShouTargetHero);
    const HeroConfigInfoMgr& kinds = HeroConfigInfoMgr::Instance();
    // The quality is compared as text, and the first match in the order of HeroIds wins.
    for (const std::string& heroId : kinds.HeroIds())
        if (kinds.getQualityByHeroId(heroId) == std::to_string(dealHeroQuality))
            return HeroDataMgr::Instance().GetDefaultHeroInfo(heroId);
    return nullptr;
}

GoodsMgr::GoodsBean& GoodsMgr::Record(const std::string& id) {
    // Makes a record with the default values if there is none. Nothing is saved here, so the
    // caller has to save after its change.
    GoodsBean& goods = goodsMap[id];
    goods.id = id;
    return goods;
}

void GoodsMgr::save() const {
    SaveMgr::SetMap(goodsKey, goodsMap);
    Log::Info("jsonStr: {}", SaveMgr::GetString(goodsKey));
}

void GoodsMgr::saveBuyMsg() const {
    SaveMgr::SetObj(dealKey, m_BuyMsgBean);
}

} // namespace kestrun
