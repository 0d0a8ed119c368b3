/*
 * Checks VIP levels, the daily experience and the month cards through VipMgr and MonthCardBean.
 * Time passes by moving the clock: PassDays also calls the reset handlers at once, while MoveClock
 * alone leaves the game to notice the new day. Restart then shows which results come back from the
 * save.
 */
#include "frame/LanguageMgr.h"
#include "shop/ShopTest.h"
#include "shop/vip/MonthCardBean.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/vipLv.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

class VipTest : public ShopTest {
protected:
    static VipMgr& Vip() { return VipMgr::Instance(); }
    static float Fixed(VipEftRewardType type) { return Vip().Addition().GettAddBean(type).addFixed; }
};

TEST_F(VipTest, LevelsComeAtTheirThresholdsAndBringOnlyTheirOwnPrivileges) {
    const int needed = Tables::vipLv().Int("A2", vipLvType::needExp);
    // Experience is already held from the first day, so it is taken off: with 10 held and a
    // threshold of 100, adding 89 stops at 99, one short.
    Vip().AddVipPoint(needed - 1 - static_cast<int>(Held("vipExp")));
    EXPECT_EQ(Vip().VipLv(), 1);
    EXPECT_EQ(Vip().LvMsg().nextLeftExp, 1);
    Vip().AddVipPoint(1);
    EXPECT_EQ(Vip().VipLv(), 2);
    EXPECT_EQ(Vip().LvMsg().nextLv, 3);
    EXPECT_EQ(Fixed(VipEftRewardType::TiLiShangXian), 3);

    Vip().AddVipPoint(10'000'000);
    EXPECT_EQ(Vip().VipLv(), Vip().MaxVipLv());
    EXPECT_EQ(Vip().LvMsg().nextLeftExp, 0);
    EXPECT_EQ(Vip().LvMsg().Pro, 1);
}

TEST_F(VipTest, EachDayPlayedGivesTenExperienceOnce) {
    EXPECT_EQ(Held("vipExp"), 10);
    Restart();
    EXPECT_EQ(Held("vipExp"), 10);
    // Three days go by, yet only the day on which the game runs again pays, so 10 becomes 20 and
    // not 40.
    MoveClock(3 * day);
    StepSeconds(61);
    EXPECT_EQ(Held("vipExp"), 20);
}

TEST_F(VipTest, ClaimedLevelsAreSavedAsWholeNumbers) {
    Vip().SetLvReward(11);
    Vip().SetLvReward(5);
    Restart();
    // The levels are kept in the order of claiming, not sorted.
    EXPECT_THAT(SaveMgr::GetString("vip"), testing::StartsWith(R"({"RewardLvs":"11,5","monthCardEndTime_1":"",)"));
    EXPECT_TRUE(Vip().GetLvIsRewarded(5));
    // Level 1 must not count as claimed because of the digits in 11.
    EXPECT_FALSE(Vip().GetLvIsRewarded(1));
}

TEST_F(VipTest, ACardIsExtendedWhileItRunsAndStartsAfreshAfterwards) {
    const MonthCardBean card(VipCardType::Normal);
    EXPECT_EQ(card.GetStoreCfgKey(), storeCfgKey::g011);
    EXPECT_EQ(Gain("matCash", [] { Grant(storeCfgKey::g011); }), card.BuyReward.Num);
    EXPECT_EQ(card.LeftDays(), 30);
    EXPECT_EQ(card.GetStoreCfgKey(), storeCfgKey::g012);

    PassDays(10);
    Grant(storeCfgKey::g012);
    // After 10 days 20 of the first 30 are left, the second card makes them 50, and 49 more days
    // leave 1.
    PassDays(49);
    EXPECT_EQ(card.LeftDays(), 1);
    EXPECT_GT(Fixed(VipEftRewardType::MeiRiJinBi), 0);
    PassDays(1);
    EXPECT_FALSE(card.IsEffect());
    EXPECT_EQ(Fixed(VipEftRewardType::MeiRiJinBi), 0);

    PassDays(5);
    Grant(storeCfgKey::g012);
    // Counted from today: extending from the old end, 5 days back, would leave 25.
    EXPECT_EQ(card.LeftDays(), 30);
}

TEST_F(VipTest, OnlyRunningCardsPayAndOnlyOnceADay) {
    const MonthCardBean normal(VipCardType::Normal), super(VipCardType::Super_new);
    EXPECT_EQ(Gain("matCash", [&] { normal.Claim(); }), 0);
    EXPECT_EQ(GameTopTip::Shown(), LanguageMgr::GetValue(1078));

    Grant(storeCfgKey::g011);
    Grant(storeCfgKey::g666);
    const int extra = static_cast<int>(Fixed(VipEftRewardType::MeiRiLvChao));
    EXPECT_EQ(Gain("matCash", [&] { normal.Claim(); }), normal.DayReward.Num);
    // The normal card has been claimed already, so only the super card and the extra are left.
    EXPECT_EQ(Gain("matCash", MonthCardBean::ClaimAll), super.DayReward.Num + extra);
    EXPECT_FALSE(Dot(redDotConfigKey::Root_Main_MonthCard).mIsShow);
    Restart();
    EXPECT_EQ(Gain("matCash", MonthCardBean::ClaimAll), 0);
    // Having nothing left to claim gives another message than having no running card, which is
    // 1078.
    EXPECT_EQ(GameTopTip::Shown(), LanguageMgr::GetValue(1027));

    PassDays(1);
    EXPECT_EQ(Gain("matCash", MonthCardBean::ClaimAll), normal.DayReward.Num + super.DayReward.Num + extra);
    PassDays(30);
    EXPECT_EQ(Gain("matCash", MonthCardBean::ClaimAll), 0);
    EXPECT_EQ(Gain("matCash", [&] { normal.Claim(); }), 0);
    EXPECT_EQ(GameTopTip::Shown(), LanguageMgr::GetValue(1078));
}

} // namespace

} // namespace kestrun
