/*
 * Copies one row of the goods table into fields and answers what depends on the moment: how the
 * goods is paid for, what it costs and whether it can still be bought. The constructor does all
 * the parsing. PayType is the hub, since the limit, the purchases left and the price follow from
 * it, and its answer can change when the day's videos run out. Counts are not kept here, so two
 * beans of the same goods agree. GetFinallyRewards and DoExtraReward make the classes that the row
 * names.
 */
#include "shop/goods/StoreCfgBean.h"

#include "frame/LanguageMgr.h"
#include "shop/goods/GoodsMgr.h"
#include "shop/goods/StoreRewards.h"
#include "shop/videos/AdConfigBean.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/giftBag.h"
#include "tables/keys/materials.h"
#include "tables/keys/storeCfg.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrun {
namespace {

/// As the first of the open days: every day, whatever follows.
constexpr int everyDay = -1;

using GoodsRow = Table<storeCfgKey, storeCfgType>::Row;

// Accepts a name or a number: "GameCash" stands at index 2, and "2" gives the same type. The names
// have to keep the order of GoodsPayType.
GoodsPayType ParsePayType(std::string_view text) {
    static constexpr std::array<std::string_view, 4> names{"None", "Cash", "GameCash", "Vedio"};
    const auto named = std::ranges::find(names, Trim(text));
    return static_cast<GoodsPayType>(named != names.end() ? named - names.begin() : ParseInt(text));
}

std::vector<MaterialNumModel> ReadRewards(const GoodsRow& row) {
    const auto materials = row.List(storeCfgType::content, ',');
    const auto amounts = row.List(storeCfgType::contentnum, ',');
    const auto extras = row.List(storeCfgType::extraGift, ',');
    std::vector<MaterialNumModel> rewards;
    // The three lists run in step, so the amounts and the extras need an entry for each material;
    // at() fails on a shorter list.
    for (std::size_t index = 0; index < materials.size(); ++index)
        rewards.emplace_back(materials[index], ParseInt(amounts.at(index))).ExNum = ParseInt(extras.at(index));

    // The contents of a gift bag come after the row's own rewards and do not replace them.
    if (const std::string& bag = row.Text(storeCfgType::giftBagId); !bag.empty())
        std::ranges::copy(ParseMaterialList(Tables::giftBag().Text(bag, giftBagType::goods)),
                          std::back_inserter(rewards));
    return rewards;
}

} // namespace

StoreCfgBean::StoreCfgBean(storeCfgKey key) : m_key(key) {
    const GoodsRow row = Tables::storeCfg().GetByKey(key);
    GoodsID = row.Text(storeCfgType::goodsId);
    ProductID = row.Text(storeCfgType::productID);
    Name = row.Text(storeCfgType::name);
    Name1 = row.Text(storeCfgType::name1);
    Describe = row.Text(storeCfgType::describe);
    AdID = row.Text(storeCfgType::adId);
    Rewards = ReadRewards(row);
    AdRewards = ParseMaterialList(row.Text(storeCfgType::adAward));
    IsDouble = row.Flag(storeCfgType::isDouble);
    IconImg = row.Text(storeCfgType::iconImg);
    rewardClassName = row.Text(storeCfgType::rewardClassName);
    m_LimitType = static_cast<GoodsLimitType>(row.Int(storeCfgType::limitType));
    m_Shop_LimitTimes = row.IntOr(storeCfgType::limitTimes, 0);
    showprices = row.GetContentArr(storeCfgType::showprice, ',');
    suppervalue = row.Text(storeCfgType::suppervalue);

    for (const std::string& type : row.GetContentArr(storeCfgType::payType, ','))
        AllPayTypes.push_back(ParsePayType(type));
    for (const std::string& price : row.List(storeCfgType::cnPrice, ','))
        Prices.push_back(ParseFloat(price));
    // OpenDays stays empty for a cell that starts with -1, while "6,0" adds the days 6 and 0.
    const std::vector<std::string> days = row.GetContentArr(storeCfgType::openDay, ',');
    if (ParseInt(days[0]) != everyDay)
        for (const std::string& day : days)
            OpenDays.push_back(static_cast<DayOfWeek>(ParseInt(day)));

    // The cell holds a material and its amount. An empty cell gives gems and a price of 0; a
    // material alone fails at at(1).
    const auto gamePrice = row.List(storeCfgType::gamePrice, ',');
    CostmatKey = gamePrice.empty() ? materialsKey::matCash : ParseKey<materialsKey>(gamePrice[0]);
    GamePrice = gamePrice.empty() ? 0 : ParseFloat(gamePrice.at(1));
}

std::string StoreCfgBean::NameString() const {
    return LanguageMgr::GetNamed(Name);
}

std::string StoreCfgBean::DescribeString() const {
    return LanguageMgr::GetValue(Describe);
}

GoodsPayType StoreCfgBean::PayType() const {
    // With the types Vedio and GameCash, index 0 applies until the videos are used up, then index
    // 1. A row with Vedio alone has nothing to fall back on and stays a video goods. The row needs
    // at least one pay type.
    const bool fallsBack = AllPayTypes[0] == GoodsPayType::Vedio && AllPayTypes.size() > 1 && GetAdBean().IsUsedUp();
    return AllPayTypes[fallsBack ? 1 : 0];
}

GoodsLimitType StoreCfgBean::LimitType() const {
    // A video overrules the row's own limit type, which applies again after the fallback.
    return PayType() == GoodsPayType::Vedio ? GoodsLimitType::Daily : m_LimitType;
}

int StoreCfgBean::LimitTimes() const {
    return PayType() == GoodsPayType::Vedio ? GetAdBean().dayMax : m_Shop_LimitTimes;
}

AdConfigBean StoreCfgBean::GetAdBean() const {
    return AdConfigBean(AdID);
}

int StoreCfgBean::GetBuyTimes() const {
    return GoodsMgr::Instance().GetBuyTimes(GoodsID);
}

void StoreCfgBean::SetBuyTimes(int times) const {
    GoodsMgr::Instance().SetBuyTimes(GoodsID, times);
}

int StoreCfgBean::GetLeftBuyTimes() const {
    // The views of a video are counted by its slot, other purchases by GoodsMgr. With a limit of 3
    // and 5 bought, the result is -2.
    return PayType() == GoodsPayType::Vedio ? GetAdBean().GetLeftTime() : m_Shop_LimitTimes - GetBuyTimes();
}

bool StoreCfgBean::canBuy() const {
    // The type has to be tested first: unlimited goods with a limit of 0 and 4 purchases would
    // have -4 left.
    return LimitType() == GoodsLimitType::None || GetLeftBuyTimes() > 0;
}

bool StoreCfgBean::EnableDouble() const {
    return IsDouble && GoodsMgr::Instance().GetDoubleEnable(GoodsID);
}

void StoreCfgBean::SetDoubleEnalbe(bool value) const {
    GoodsMgr::Instance().SetDoubleEnable(GoodsID, value);
}

std::string StoreCfgBean::CostPriceSign() const {
    if (PayType() != GoodsPayType::Cash)
        return {};
    return GoodsMgr::CostCashType == CashType::Cn ? "￥ " : "$ ";
}

float StoreCfgBean::CostPrice() const {
    const GoodsPayType type = PayType();
    if (type == GoodsPayType::Cash)
        return GetPriceInCurrencyType(GoodsMgr::CostCashType);
    if (type != GoodsPayType::GameCash)
        return 0;
    float price = GamePrice;
    // Only gems are discounted, but the fraction is dropped for every material. A gem price of 99
    // with a rate of 0.1 comes to 89.1 and is sold for 89.
    if (CostmatKey == materialsKey::matCash)
        price *= 1 - VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::XiaoHaoYuanBao).addRate;
    return std::trunc(price);
}

std::string StoreCfgBean::PriceText() const {
    return CostPriceSign() + FormatFloat(CostPrice());
}

const std::string& StoreCfgBean::GetShowPrice() const {
    return showprices.at(static_cast<std::size_t>(GoodsMgr::CostCashType));
}

float StoreCfgBean::GetPriceInCurrencyType(CashType type) const {
    // Cn reads the first price and Us the second. CashType::None turns into a huge index, on which
    // at() throws.
    return Prices.at(static_cast<std::size_t>(type));
}

std::vector<MaterialNumModel> StoreCfgBean::GetFinallyRewards() const {
    const std::string& swapper = Tables::storeCfg().Text(m_key, storeCfgType::swapRewardsClass);
    // A swapper may draw anew on each call, so a caller that both shows and grants the rewards has
    // to keep one result.
    return swapper.empty() ? Rewards : ClassRegistry::Make<BaseStoreSwapReward>(swapper)->SwapRewards(m_key);
}

void StoreCfgBean::DoExtraReward() const {
    if (!rewardClassName.empty())
        ClassRegistry::Make<BaseStoreReward>(rewardClassName)->DoReward(m_key);
}

} // namespace kestrun
