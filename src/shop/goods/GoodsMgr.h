#pragma once

#include "frame/Singleton.h"
#include "heroes/HeroInfo.h"
#include "shop/goods/StoreCfgBean.h"

namespace kestrun {

/// The saved state of all goods: how often each was bought, whether its first purchase still pays twice, and where the
/// seven-day deal stands. Every change is saved.
class GoodsMgr final : public SingletonBase<GoodsMgr> {
public:
    static constexpr CashType CostCashType = CashType::Cn;
    static constexpr int dealDays = 7;
    static constexpr int dealHeroQuality = 5;

    struct GoodsBean {
        std::string id;
        int EnableDouble = 1;
        int BuyTimes = 0;

        void Fields(auto& field) { field("id", id)("EnableDouble", EnableDouble)("BuyTimes", BuyTimes); }
    };

    /// The seven-day deal.
    struct BuyMsgBean {
        std::string XinShowBuyLastDay;
        /// The deal on offer, from 0.
        int XinShouBuyIndex = 0;
        int XinShowTodayIsBuy = 0;
        /// The hero kind that the last deal gives; empty until the player chooses.
        std::string XinShouTargetHero;

        void Fields(auto& field) {
            field("XinShowBuyLastDay", XinShowBuyLastDay)("XinShouBuyIndex", XinShouBuyIndex);
            field("XinShowTodayIsBuy", XinShowTodayIsBuy)("XinShouTargetHero", XinShouTargetHero);
        }
    };

    void Init() override;
    /// Starts the daily reset and `PurchaseEffects`; once, at start-up.
    static void InitMgr();

    static StoreCfgBean GetGoodsStruct(storeCfgKey key) { return StoreCfgBean(key); }
    /// Null if nothing was ever stored for the goods.
    const GoodsBean* getGoodsById(const std::string& id) const { return goodsMap.Find(id); }
    const OrderedMap<std::string, GoodsBean>& GoodsMap() const { return goodsMap; }

    int GetBuyTimes(const std::string& id) const;
    void SetBuyTimes(const std::string& id, int times);
    bool GetDoubleEnable(const std::string& id) const;
    void SetDoubleEnable(const std::string& id, bool value);
    /// Forgets the purchases of all goods that have this limit now.
    void RefreshBuyTimes(GoodsLimitType type);

    const BuyMsgBean& BuyMsg() const { return m_BuyMsgBean; }
    /// An index past the last deal starts the round again.
    void SetBuyXinsShouwIndex(int index);
    void SetBuyXinShouDate(std::string day);
    void SetTodayIsBuy(bool value);
    void SetXinShouHeroID(std::string heroId);
    /// The chosen prize, or else the first hero of the prize's quality; null if there is none.
    SharedHero GetCurXinShouHeroInfo() const;

private:
    GoodsBean& Record(const std::string& id);
    void save() const;
    void saveBuyMsg() const;

    OrderedMap<std::string, GoodsBean> goodsMap;
    BuyMsgBean m_BuyMsgBean;
};

} // namespace kestrun
