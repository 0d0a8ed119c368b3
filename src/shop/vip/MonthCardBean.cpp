/*
 * Reads a month card's table row and pays out its daily rewards. Claim and ClaimAll first collect
 * what is due in a list, marking each part as claimed in VipMgr, and then hand the list to
 * GrantOrExplain, which grants it in one go or shows why it is empty. Whether a card runs and when
 * it was last claimed is asked of VipMgr each time, so two beans of the same card agree.
 */
#include "shop/vip/MonthCardBean.h"

#include "frame/LanguageMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "items/RewardMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/monthCard.h"
#include "tables/keys/storeCfg.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

constexpr int claimedTodayText = 1027;
constexpr int noCardText = 1078;

// An empty list with a running card means that today's rewards were taken already; hasCard matters
// only in that empty case.
void GrantOrExplain(const std::vector<MaterialNumModel>& rewards, bool hasCard) {
    if (rewards.empty())
        GameTopTip::Tips(LanguageMgr::GetValue(hasCard ? claimedTodayText : noCardText));
    else
        RewardMgr::ObtainRewards(rewards, ItemPlayType::ShowWindowAndPlay);
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_MonthCard);
}

void TakeDayReward(const MonthCardBean& card, std::vector<MaterialNumModel>& rewards) {
    if (card.GetEnable() && card.IsEffect()) {
        // Marking the day here makes a second claim on the same day come out empty.
        card.RefreshGetDay();
        rewards.push_back(card.DayReward);
    }
}

} // namespace

// The row's key is built from the number of the card: Super is 2 and reads A_2. Only the first
// entry of each reward list is used, and at(0) throws if there is none.
MonthCardBean::MonthCardBean(VipCardType type)
    : m_Type(type), m_Key(ParseKey<monthCardKey>("A_" + std::to_string(static_cast<int>(type)))) {
    const auto row = Tables::monthCard().GetByKey(m_Key);
    BuyReward = ParseMaterialList(row.Text(monthCardType::reward)).at(0);
    DayReward = ParseMaterialList(row.Text(monthCardType::dayReward)).at(0);
    firstDiscount = row.Text(monthCardType::firstDiscount);
    discount = row.Text(monthCardType::Discount);
    Days = row.Int(monthCardType::day);
}

bool MonthCardBean::IsEffect() const {
    return VipMgr::Instance().MonthCardIsEffected(m_Type);
}

bool MonthCardBean::IsFirst() const {
    return VipMgr::Instance().MonthCardIsFirst(m_Type);
}

storeCfgKey MonthCardBean::GetStoreCfgKey() const {
    return ParseKey<storeCfgKey>(
        Tables::monthCard().Text(m_Key, IsFirst() ? monthCardType::firstGoodsKey : monthCardType::GoodsKey));
}

int MonthCardBean::LeftDays() const {
    // A card that was never bought has no end day to measure, so the span is taken only while the
    // card runs.
    return IsEffect() ? GameTimeHelper::GetTimeSpan(VipMgr::Instance().GetMonthCardEndDayStr(m_Type), true).Days() : 0;
}

bool MonthCardBean::GetEnable() const {
    // Any stored day other than today's counts as unclaimed, be it an older one or none.
    return VipMgr::Instance().GetMonthCardGetDay(m_Type) != GameTimeHelper::GetDayStr();
}

void MonthCardBean::RefreshGetDay() const {
    VipMgr::Instance().SetMonthCardSetDay(m_Type, GameTimeHelper::GetDayStr());
}

void MonthCardBean::Claim() const {
    std::vector<MaterialNumModel> rewards;
    TakeDayReward(*this, rewards);
    GrantOrExplain(rewards, IsEffect());
}

void MonthCardBean::ClaimAll() {
    std::vector<MaterialNumModel> rewards;
    for (const VipCardType card : monthCardTypes)
        TakeDayReward(MonthCardBean(card), rewards);

    VipMgr& vip = VipMgr::Instance();
    const bool hasCard = vip.AnyMonthCardIsEffected();
    // The extra reward is due once a day however many cards run, and Claim on a single card does
    // not touch it.
    if (hasCard && vip.MonthCardExtraGetEnable()) {
        vip.RefreshMonthCardExtraGetDay();
        std::ranges::copy(vip.VipMaterialRewards(), std::back_inserter(rewards));
    }
    GrantOrExplain(rewards, hasCard);
}

} // namespace kestrun
