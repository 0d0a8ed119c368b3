/*
 * Checks what the shop charges and when it offers its goods: videos, gems and cash, purchase
 * limits, the VIP discount, the daily deal, weekend packs and stamina. Grant hands goods over
 * without a payment, and PassDays or MoveClock brings on the next day. The clock starts at noon on
 * a Wednesday, from which the expected weekdays and remaining hours follow.
 */
#include "heroes/HeroDataMgr.h"
#include "shop/ShopTest.h"
#include "shop/goods/GoodsMgr.h"
#include "shop/goods/StaminaOffer.h"
#include "shop/offers/GiftPacks.h"
#include "shop/videos/AdConfigBean.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

using GoodsTest = ShopTest;
using enum storeCfgKey;

TEST_F(GoodsTest, VideoGoodsFallBackOnTheirSecondPriceUntilTomorrow) {
    const StoreCfgBean gold(g007), freeGems(g015);
    // The braces copy both goods, yet gold and freeGems notice the videos added below, so the
    // count is not kept in the bean. It also outlives the restart.
    for (const StoreCfgBean& goods : {gold, freeGems}) {
        EXPECT_EQ(goods.PayType(), GoodsPayType::Vedio);
        EXPECT_EQ(goods.LimitType(), GoodsLimitType::Daily);
        EXPECT_EQ(goods.CostPrice(), 0);
        goods.GetAdBean().AddTimes(goods.LimitTimes());
    }
    Restart();
    EXPECT_EQ(gold.PayType(), GoodsPayType::GameCash);
    EXPECT_EQ(gold.CostPrice(), gold.GamePrice);
    EXPECT_TRUE(gold.canBuy());
    // These goods have no second price to fall back on, so they cannot be bought until the videos
    // return.
    EXPECT_FALSE(freeGems.canBuy());

    PassDays(1);
    EXPECT_EQ(gold.PayType(), GoodsPayType::Vedio);
    EXPECT_TRUE(freeGems.canBuy());
}

TEST_F(GoodsTest, OnlyDailyLimitsAreLiftedByANewDay) {
    // A gift code can grant goods beyond their limit.
    for (const storeCfgKey key : {Passport501, noviceBag001, noviceBag001})
        Grant(key);
    Restart();
    EXPECT_TRUE(GiftPacks::IsSoldOut(Passport501));
    EXPECT_THAT(SaveMgr::GetString("goods"),
                testing::HasSubstr(R"({"id":"noviceBag001","EnableDouble":1,"BuyTimes":2})"));

    // The day changes while the game is closed, so the limit has to be lifted at the start.
    Close();
    MoveClock(day);
    Start();
    EXPECT_FALSE(GiftPacks::IsSoldOut(Passport501));
    EXPECT_TRUE(GiftPacks::IsSoldOut(noviceBag001));
}

TEST_F(GoodsTest, TheVipDiscountCutsGemPricesDownAndLeavesCashAlone) {
    VipMgr::Instance().AddVipPoint(10'000'000);
    ASSERT_FLOAT_EQ(VipMgr::Instance().Addition().GettAddBean(VipEftRewardType::XiaoHaoYuanBao).addRate, 0.15f);
    // 150 gems less 15 percent are 127.5, and the fraction is cut off.
    EXPECT_EQ(StoreCfgBean(g017).PriceText(), "127"); // Of 127.5.
    EXPECT_EQ(StoreCfgBean(g014).PriceText(), "￥ 54.4");
}

TEST_F(GoodsTest, TheDailyDealMovesOnOnlyAfterAPurchaseAndEndsWithTheChosenHero) {
    const auto heroes = [] { return HeroDataMgr::Instance().heroInfos(); };
    const SharedHero defaultPrize = GoodsMgr::Instance().GetCurXinShouHeroInfo();
    ASSERT_TRUE(defaultPrize);
    EXPECT_EQ(defaultPrize->quality, 5);
    GoodsMgr::Instance().SetXinShouHeroID("hero013");
    const std::size_t heroesBefore = heroes().size();

    for (const storeCfgKey deal :
         {dailyDeals001, dailyDeals002, dailyDeals003, dailyDeals004, dailyDeals005, dailyDeals006, dailyDeals007}) {
        ASSERT_EQ(DailyDeal::Goods(), deal);
        // Checked before each deal, so none of the first six may bring a hero; only the seventh
        // does.
        EXPECT_EQ(heroes().size(), heroesBefore);
        Grant(deal);
        DailyDeal::AdvanceDay();
        EXPECT_EQ(DailyDeal::Goods(), deal);
        // The first new day moves on to the next deal. The second must not, because that deal has
        // not been bought: after 001 both days end on 002, as the next round asserts.
        for (int idleDay = 0; idleDay < 2; ++idleDay) {
            PassDays(1);
            DailyDeal::AdvanceDay();
        }
    }
    EXPECT_EQ(DailyDeal::Goods(), dailyDeals001);
    EXPECT_EQ(heroes().back()->heroId, "hero013");
}

TEST_F(GoodsTest, EachRewardOfADealComesByItsOwnChance) {
    constexpr int draws = 2000;
    const StoreCfgBean deal(dailyDeals001);
    std::map<materialsKey, int> counts;
    for (int draw = 0; draw < draws; ++draw)
        for (const MaterialNumModel& reward : deal.GetFinallyRewards())
            ++counts[reward.Key];
    const std::vector<float> chances = DailyDeal::Chances(dailyDeals001);
    // Rewards and chances share their index. A chance of 0.5 should give 1000 of 2000 draws, give
    // or take 100, while a chance of 1 allows no deviation.
    for (std::size_t index = 0; index < chances.size(); ++index)
        EXPECT_NEAR(counts[deal.Rewards[index].Key], draws * chances[index], chances[index] == 1 ? 0 : draws / 20);
}

TEST_F(GoodsTest, WeekendGiftsCountDownAndGiveWayWhenSoldOut) {
    EXPECT_EQ(GiftPacks::HeroSet()[0], spofr001);
    EXPECT_EQ(GiftPacks::SecondsLeft(spofr001), std::nullopt);
    EXPECT_EQ(GiftPacks::SecondsLeft(spofr006), 0);

    MoveClock(2 * day + 6 * hour); // Friday, 18:00.
    // Six hours of Friday are left, and Saturday and Sunday add 48.
    EXPECT_NEAR(*GiftPacks::SecondsLeft(spofr006), 54 * hour, 1);
    int index = 0;
    // The set is fetched once for the loop, which therefore walks all the weekend gifts. While one
    // of them is unsold HeroSet stays on the weekend set, and FirstBuyable moves on by one with
    // each grant.
    for (const storeCfgKey gift : GiftPacks::HeroSet()) {
        EXPECT_EQ(GiftPacks::HeroSet()[0], spofr006);
        EXPECT_EQ(GiftPacks::FirstBuyable(GiftPacks::HeroSet()), index++);
        Grant(gift);
    }
    EXPECT_EQ(GiftPacks::HeroSet()[0], spofr001);
}

TEST_F(GoodsTest, AFirstOpenDayOfMinusOneOffersTheGoodsEveryDay) {
    // The leading -1 cancels the 5 after it. OpenDays comes out empty, which means open every day
    // and without a countdown.
    const CellChange everyDay("storeCfg", "spofr006", "openDay", "-1,5"); // Today is a Wednesday.
    EXPECT_TRUE(StoreCfgBean(spofr006).OpenDays.empty());
    EXPECT_TRUE(GiftPacks::IsOpenToday(spofr006));
    EXPECT_EQ(GiftPacks::SecondsLeft(spofr006), std::nullopt);
}

TEST_F(GoodsTest, AGiftIsNotOfferedForPaymentWhileLockedOrSoldOut) {
    Grant(sectionBag001);
    // The first pack is sold out and the second still waits for level 1-2, so neither call may
    // open a window.
    GiftPacks::Buy(sectionBag001);
    GiftPacks::Buy(sectionBag002, "L01-1-2");
    EXPECT_FALSE(UIManager::IsHasUIShowing());
    PassUpTo(1, 2);
    GiftPacks::Buy(sectionBag002, "L01-1-2");
    EXPECT_TRUE(UIManager::UIShowing("PayWayWindow"));
}

TEST_F(GoodsTest, StaminaForGemsKeepsItsOwnDailyCount) {
    const StaminaOffer offer = StaminaOffer::ForGems();
    const int limit = *offer.Left();
    MaterialsMgr::DelNum("matCash", Held("matCash"));
    EXPECT_EQ(Gain("matLife", [&] { EXPECT_FALSE(offer.Take()); }), 0);

    // Gems for one purchase more than the limit, so that it is the limit that ends the loop, with
    // exactly one price left over.
    MaterialsMgr::AddNum(offer.price.Key, offer.price.Num * (limit + 1));
    EXPECT_EQ(Gain("matLife",
                   [&] {
                       while (offer.Take()) {
                       }
                   }),
              limit * offer.stamina);
    EXPECT_EQ(Held("matCash"), offer.price.Num);
    // The count is saved under a key that ends in the current day, apart from the purchase count
    // of g010.
    EXPECT_EQ(SaveMgr::GetInt("BuyLifeCash_20260114"), limit);
    EXPECT_EQ(StoreCfgBean(g010).GetBuyTimes(), 0);
    MoveClock(day);
    EXPECT_EQ(offer.Left(), limit);
}

} // namespace

} // namespace kestrun
