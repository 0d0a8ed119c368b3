/*
 * Checks the offers that pay out over several days or levels: the first charge, the sign-in, the
 * level fund and the safe. The tests grant goods, pass levels or move the clock, then compare the
 * gems gained with the state the offer reports or saves. The order of the steps matters, since
 * later values build on what earlier claims and fills left behind.
 */
#include "shop/ShopTest.h"
#include "shop/offers/FirstChargeMgr.h"
#include "shop/offers/LevelFund.h"
#include "shop/offers/SafeBox.h"
#include "shop/offers/SignIn.h"
#include "tables/keys/sectionFund.h"

namespace kestrun {
namespace {

using OffersTest = ShopTest;

TEST_F(OffersTest, TheFirstChargeTakesEffectWithoutItsWindowAndLosesNoDay) {
    Grant(storeCfgKey::firstPay001);
    for (int claimed = 1; claimed <= 3; ++claimed) {
        EXPECT_TRUE(Dot(redDotConfigKey::Root_Main_FirstChargeBox).mIsShow);
        FirstChargeMgr::Instance().receiveReward();
        Restart();
        // A second claim on the same day adds nothing, even after a restart. The four days that
        // pass below cost no reward either: the count goes up by one per round.
        FirstChargeMgr::Instance().receiveReward();
        EXPECT_EQ(FirstChargeMgr::Instance().getReceivedNum(), claimed);
        PassDays(4);
    }
    PassUpTo(1, 1);
    EXPECT_FALSE(FirstChargeMgr::Instance().canReceived());
    EXPECT_FALSE(FirstChargeMgr::Instance().isShow());
}

TEST_F(OffersTest, ASignInVideoThatEndsAfterAPlainClaimPaysNothing) {
    EXPECT_EQ(Gain("matCash", [] { SignIn::Award(false); }), SignIn::AwardOf(1)[0].Num);
    // The plain claim has used up the day, so the video claim is refused and the number stays at
    // 2.
    EXPECT_FALSE(SignIn::Award(true));
    EXPECT_EQ(SignIn::GetSignInNum(), 2);
}

TEST_F(OffersTest, TheSignInWaitsForThePlayerAndChangesItsAwardsAfterTheFirstWeek) {
    const auto firstAward = SignIn::AwardOf(1);
    for (int signInDay = 1; signInDay <= SignIn::cycleDays; ++signInDay) {
        EXPECT_EQ(SignIn::AwardOf(1), firstAward);
        EXPECT_EQ(SignIn::GetSignInNum(), signInDay);
        EXPECT_TRUE(SignIn::Award(false));
        // Each claim raises the number by one. After the last day of the cycle it returns to 1,
        // now with another award.
        MoveClock(signInDay * day);
    }
    EXPECT_EQ(SignIn::GetSignInNum(), 1);
    EXPECT_NE(SignIn::AwardOf(1), firstAward);
}

TEST_F(OffersTest, AFundPaysForLevelsPassedEarlierEvenIfItIsGrantedTwice) {
    EXPECT_FALSE(LevelFund::ClaimAll());
    PassUpTo(1, 3);
    // The levels passed already pay something without the fund, but only once.
    EXPECT_TRUE(LevelFund::ClaimAll());
    EXPECT_FALSE(LevelFund::ClaimAll());

    Grant(storeCfgKey::sectionFund001);
    Grant(storeCfgKey::sectionFund001);
    // The purchase makes the first row claimable again, because its center reward is now open.
    EXPECT_EQ(LevelFund::FirstClaimableRow(), sectionFundKey::L01001001);
    EXPECT_EQ(Gain("matCash", LevelFund::ClaimAll),
              3 * LevelFund::RewardOf(sectionFundKey::L01001001, FundSide::center).Num);
    // The key joins the row's name and the side.
    EXPECT_TRUE(SaveMgr::GetBool("GuanQiaJiJinAwarded_L01001003center"));
    EXPECT_FALSE(LevelFund::IsClaimed(sectionFundKey::L01001001, FundSide::right));
    EXPECT_EQ(LevelFund::FirstClaimableRow(), std::nullopt);
}

TEST_F(OffersTest, TheSafeFillsAndPaysUpToTheCapacityInForce) {
    const auto fill = [](int stored, bool isFirstPass) {
        SaveMgr::SetInt("BaoXianXiang", stored);
        SafeBox::Fill(isFirstPass);
        return SaveMgr::GetInt("BaoXianXiang");
    };
    // A repeated pass adds 20 and a first pass 100, so 1180 would become 1280 but stops at 1200.
    EXPECT_EQ(fill(500, false), 520);
    EXPECT_EQ(SafeBox::GetState(), SafeBox::State::TooLow);
    EXPECT_EQ(fill(500, true), 600);
    EXPECT_EQ(SafeBox::GetState(), SafeBox::State::Buyable);
    EXPECT_EQ(fill(1180, true), 1200);

    // Having been full once, the safe now goes beyond 1200. The first box still pays 1200 of the
    // 1270 and empties the safe; the second pays all 1270.
    EXPECT_EQ(fill(1170, true), 1270);
    EXPECT_EQ(Gain("matCash", [] { Grant(storeCfgKey::safeBox001); }), 1200);
    EXPECT_EQ(SafeBox::Content(), 0);
    fill(1170, true);
    EXPECT_EQ(Gain("matCash", [] { Grant(storeCfgKey::safeBox002); }), 1270);

    // A repeated pass now adds 30, and 1990 stops at 2000.
    EXPECT_EQ(fill(1500, false), 1530);
    EXPECT_EQ(SafeBox::GetState(), SafeBox::State::Filling);
    EXPECT_EQ(fill(1990, false), 2000);
    EXPECT_EQ(SafeBox::GetState(), SafeBox::State::Claimable);
}

} // namespace

} // namespace kestrun
