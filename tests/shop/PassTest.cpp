/*
 * Tests the season pass through its manager: levels, claims on both tracks, hero boxes, and the
 * end of a season. Reach buys levels with points and getAll claims what is open. A true argument
 * means the ordinary track and false the super track, which pays only after Passport001 is
 * granted. Some tests read the saved text itself and so fix its format.
 */
#include "shop/ShopTest.h"
#include "shop/pass/PassPortMgr.h"
#include "tables/keys/materials.h"

namespace kestrun {
namespace {

/// The first day of a season.
class PassTest : public ShopTest {
protected:
    PassTest() {
        // The levels must come first: CheckSeason begins no season for an account without
        // progress, as the last test shows.
        PassUpTo(1, 2);
        Pass().CheckSeason();
    }

    static PassPortMgr& Pass() { return PassPortMgr::Instance(); }
    // Adds up the cost of each level from the current one to the one below the target and grants
    // the sum at once. From level 1, Reach(4, 7) pays for levels 1, 2 and 3 and leaves 7 points.
    // Points already held are not deducted.
    static void Reach(int level, int spare = 0) {
        int points = spare;
        for (int below = Pass().getLevel(); below < level; ++below)
            points += Pass().CostOf(below);
        RewardMgr::ObtainRewards(fmt::format("mtl016,{}", points), ItemPlayType::Default);
    }
};

TEST_F(PassTest, PointsStepThroughLevelsAndKeepTheRest) {
    Reach(4, 7);
    Restart();
    EXPECT_EQ(SaveMgr::GetString("PassPortInfoKey"), R"({"level":4,"exp":7})");
    EXPECT_EQ(Pass().getLevel(), 4);
}

TEST_F(PassTest, TheSuperTrackOpensWithThePurchaseEvenWithoutAWindow) {
    Reach(2);
    Pass().getAll();
    EXPECT_FALSE(Pass().haveReward(true));
    // The super track reports waiting rewards even before it is bought, although getAll has not
    // paid them.
    EXPECT_TRUE(Pass().haveReward(false));

    Restart();
    Grant(storeCfgKey::Passport001);
    EXPECT_TRUE(Dot(redDotConfigKey::Root_Main_PassPort).mIsShow);
    EXPECT_EQ(Gain("matCash", [] { Pass().getAll(); }), Pass().RewardOf(1, false).Num);
    EXPECT_EQ(SaveMgr::GetString("PassPortSuperReceivedKey"), "1,2");
    Pass().getAll();
    EXPECT_FALSE(UIManager::IsHasUIShowing());
}

TEST_F(PassTest, HeroBoxesWaitForAChoiceOfTheirQuality) {
    ASSERT_EQ(Pass().RewardOf(10, true).Key, materialsKey::mtl612);
    Reach(20);
    Pass().getAll();
    // Without a chosen hero getAll passes over the box at level 10 and still claims level 11.
    EXPECT_TRUE(Pass().isReceived(11, true));
    EXPECT_FALSE(Pass().isReceived(10, true));

    const HeroConfigInfoMgr& kinds = HeroConfigInfoMgr::Instance();
    const std::string& quality = Tables::materials().Text("mtl612", materialsType::quality);
    // Takes the first kind of hero with the box's quality; the dereference needs at least one to
    // exist.
    const std::string kind =
        *std::ranges::find_if(kinds.HeroIds(), [&](const auto& id) { return kinds.getQualityByHeroId(id) == quality; });
    const std::size_t heroes = HeroDataMgr::Instance().heroInfos().size();
    Pass().selectHero(kind);
    Pass().getAll();
    EXPECT_FALSE(Pass().haveReward(true));
    // One choice serves both boxes, those at levels 10 and 20.
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().size(), heroes + 2);
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().back()->heroId, kind);
}

TEST_F(PassTest, LevelsAboveTheTableAreMarkedTogether) {
    Reach(Pass().maxLevel);
    EXPECT_FALSE(Pass().updataReceiveStatus(PassPortMgr::overflowLevel, true));
    Reach(Pass().maxLevel + 2);
    EXPECT_TRUE(Pass().updataReceiveStatus(PassPortMgr::overflowLevel, true));
    // The table ends at level 55, so the two levels above it are 56 and 57. One call marks both,
    // which is why asking for 57 again below gives false.
    EXPECT_EQ(SaveMgr::GetString("PassPortOrdinaryReceivedKey"), "56,57");
    EXPECT_FALSE(Pass().isReceived(5, true));
    EXPECT_FALSE(Pass().updataReceiveStatus(57, true));
}

TEST_F(PassTest, ABoxGivesAllThatItHolds) {
    EXPECT_EQ(Gain("matJinHua", [] { RewardMgr::ObtainRewards("bp003,3", ItemPlayType::Default); }), 180);
    EXPECT_EQ(Held("bp003"), 0);
}

TEST_F(PassTest, TheSeasonEndsOnItsThirtiethMidnight) {
    Reach(3);
    Grant(storeCfgKey::Passport001);
    Pass().getAll();
    Pass().selectHero("hero013");
    PassDays(29);
    // The season began at noon but ends at midnight, so 12 hours are left after 29 days.
    EXPECT_NEAR(Pass().SecondsLeft(), 12 * hour, 1);
    EXPECT_TRUE(Pass().isBoughgt);

    PassDays(1);
    EXPECT_EQ(Pass().startDate, "2026-02-13");
    EXPECT_EQ(Pass().getLevel(), 1);
    EXPECT_FALSE(Pass().isBoughgt);
    EXPECT_FALSE(Pass().isReceived(1, true));
    EXPECT_EQ(SaveMgr::GetString("PassPortGetHeroIdKey"), "");
}

TEST_F(PassTest, AnAccountWithoutThePassInheritsNothing) {
    Reach(3);
    Grant(storeCfgKey::Passport001);
    Pass().getAll();
    SaveMgr::DeleteAll();
    // The manager lives on when the saves are deleted, so this refresh has to drop the level,
    // purchase and claims it holds in memory.
    GameInit::Instance().RefreshMgr();
    Pass().CheckSeason();
    EXPECT_EQ(Pass().startDate, "");
    EXPECT_EQ(Pass().getLevel(), 1);
    EXPECT_FALSE(Pass().isBoughgt);
    EXPECT_FALSE(Pass().isReceived(1, true));
}

} // namespace

} // namespace kestrun
