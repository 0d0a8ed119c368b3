#pragma once

#include "frame/time/DateTime.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

class AdConfigBean;
enum class storeCfgKey;

/// `Cash` is real money; `GameCash` is a material, normally gems.
enum class GoodsPayType { None, Cash, GameCash, Vedio };
/// Any further number limits the goods for good.
enum class GoodsLimitType { None, Daily };
/// A position in a goods' lists of prices.
enum class CashType { None = -1, Cn, Us };

/// One row of the goods table, with the rules for its price and its limit. It is a value, made when needed; the counts
/// that it reads and writes are those of `GoodsMgr` and `AdDataMgr`.
class StoreCfgBean {
public:
    explicit StoreCfgBean(storeCfgKey key);

    std::string NameString() const;
    std::string DescribeString() const;

    /// Goods sold for a video fall back on their second pay type once the day's videos are used up.
    GoodsPayType PayType() const;
    GoodsLimitType LimitType() const;
    int LimitTimes() const;
    AdConfigBean GetAdBean() const;

    int GetBuyTimes() const;
    void SetBuyTimes(int times) const;
    void AddBuyTimes(int add) const { SetBuyTimes(GetBuyTimes() + add); }
    /// May be negative, and says nothing about unlimited goods.
    int GetLeftBuyTimes() const;
    bool canBuy() const;

    /// Whether the next purchase pays twice.
    bool EnableDouble() const;
    void SetDoubleEnalbe(bool value) const;

    /// Empty unless the goods cost real money.
    std::string CostPriceSign() const;
    /// A gem price has the VIP discount taken off.
    float CostPrice() const;
    /// The sign and the price, as a button shows them.
    std::string PriceText() const;
    /// The struck-out price, without its sign.
    const std::string& GetShowPrice() const;
    float GetPriceInCurrencyType(CashType type) const;

    /// What a purchase grants; the row's swapper may draw it by chance.
    std::vector<MaterialNumModel> GetFinallyRewards() const;
    /// Runs the row's purchase hook.
    void DoExtraReward() const;

    std::string GoodsID;
    std::string ProductID;
    std::vector<GoodsPayType> AllPayTypes;
    /// The name of a text.
    std::string Name;
    /// The name in analytics.
    std::string Name1;
    /// The id of a text.
    std::string Describe;
    std::string AdID;
    std::vector<MaterialNumModel> Rewards;
    /// What a video pays, in place of `Rewards`.
    std::vector<MaterialNumModel> AdRewards;
    bool IsDouble = false;
    float GamePrice = 0;
    materialsKey CostmatKey{};
    std::vector<float> Prices;
    std::string IconImg;
    std::string rewardClassName;
    GoodsLimitType m_LimitType = GoodsLimitType::None;
    std::vector<std::string> showprices;
    /// The goods' worth, in percent of the price.
    std::string suppervalue;
    /// Empty for every day.
    std::vector<DayOfWeek> OpenDays;
    storeCfgKey m_key;
    int m_Shop_LimitTimes = 0;
};

} // namespace kestrun
