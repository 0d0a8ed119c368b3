/*
 * Checks adding, spending and affordability in MaterialsMgr, with costs written as "id,amount"
 * entries parted by semicolons. The effects are read from the store, the save, the open windows
 * and the change events that the fixture records.
 */
#include "frame/save/SaveMgr.h"
#include "heroes/HeroDataMgr.h"
#include "items/MaterialsTest.h"

namespace kestrun {
namespace {

using MaterialsMgrTest = MaterialsTest;

TEST_F(MaterialsMgrTest, SavesAmountsInOrderAndSendsNoEventForAnAdd) {
    // Both coin entries add up to 4,000,000,000 in one item, more than 32 bits with a sign can
    // hold.
    MaterialsMgr::AddNum("mtl006,5;matCoin,2000000000;matCoin,2000000000");
    EXPECT_TRUE(changes.empty());
    Restart();
    EXPECT_EQ(Held("matCoin"), 4'000'000'000);
    EXPECT_THAT(SaveMgr::GetString("items"),
                testing::StartsWith(R"({"keys":["mtl006","matCoin"],"values":[{"id":"mtl006","num":5,"type":2,)"));
    MaterialsMgr::DelNum("matCoin,3000000000");
    EXPECT_EQ(Held("matCoin"), 1'000'000'000);
}

TEST_F(MaterialsMgrTest, HeroCardsAndTaskPointsStayOutOfTheStore) {
    MaterialsMgr::AddNum("hero005,3;mtl014,10;mtl014,5");
    EXPECT_EQ(HeroDataMgr::Instance().getHeroListByHeroId("hero005").size(), 3u);
    EXPECT_EQ(SaveMgr::GetInt("mtl014"), 15);
    EXPECT_TRUE(ItemManager::Instance().ItemMap().empty());
}

TEST_F(MaterialsMgrTest, ASpendStopsAtTheFirstShortage) {
    MaterialsMgr::AddNum("matCoin,150;mtl006,2;matCash,9");
    // Takes 100 coins, then stops at mtl006, where 2 are held and 5 asked. The coins are not given
    // back, and matCash is never reached.
    MaterialsMgr::DelNum("matCoin,100;mtl006,5;matCash,1");
    MaterialsMgr::DelNum(materialsKey::matCash, 10);
    EXPECT_EQ(Held("matCoin"), 50);
    EXPECT_EQ(Held("matCash"), 9);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].before, 150);
    EXPECT_EQ(changes[0].after, 50);
    EXPECT_FALSE(UIManager::IsHasUIShowing());

    // This form also keeps what it took before the shortage, 50 - 20 = 30, but it opens a window.
    EXPECT_FALSE(MaterialsMgr::DelNum(MaterialCounts{{"matCoin", 20}, {"mtl006", 5}}));
    EXPECT_EQ(Held("matCoin"), 30);
    EXPECT_EQ(Held("mtl006"), 2);
    EXPECT_TRUE(UIManager::UIShowing("NotEnoughResTipWindow"));
}

TEST_F(MaterialsMgrTest, ChecksDifferOnlyOverNothingOfAMaterialNeverHeld) {
    MaterialsMgr::AddNum("matCoin,10");
    EXPECT_TRUE(MaterialsMgr::EnoughNum("matCoin,10;mtl006,0", true));
    // The store has no entry for mtl006, which this check refuses even for an amount of 0.
    EXPECT_FALSE(ItemManager::Instance().checkIsEnough("matCoin,10;mtl006,0", false));
    EXPECT_FALSE(MaterialsMgr::EnoughNum("matCoin,11", false));
    EXPECT_FALSE(UIManager::IsHasUIShowing());

    EXPECT_FALSE(MaterialsMgr::EnoughNum("matCoin,11;mtl006,1", true));
    EXPECT_EQ(UIManager::OpenWindows().size(), 1u);
    EXPECT_ANY_THROW(MaterialsMgr::EnoughNum("gravel,1", false));
}

} // namespace
} // namespace kestrun
