/*
 * Checks how RewardMgr credits rewards and when it announces them. Amounts are credited at once;
 * the change events follow directly when no window is asked for, and otherwise wait until the
 * reward's window closes. The fixture collects the events, so the tests can compare their number,
 * order and play type. The later tests search the tables for a suitable row and cover card boxes
 * and shop goods.
 */
#include "items/RewardMgr.h"

#include "heroes/HeroDataMgr.h"
#include "items/MaterialsTest.h"
#include "shop/goods/StoreCfgBean.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

using RewardMgrTest = MaterialsTest;

TEST_F(RewardMgrTest, AnnouncesAtOnceWithoutAWindow) {
    Node& start = Node::Create("start");
    RewardMgr::ObtainRewards("matCoin,5;matCoin,7", ItemPlayType::Play, start);
    ASSERT_EQ(changes.size(), 2u);
    // Each entry has its own event, even for the same material, and the second starts where the
    // first ended: 5, then 12.
    EXPECT_EQ(changes[1].before, 5);
    EXPECT_EQ(changes[1].after, 12);
    EXPECT_EQ(changes[1].playType, ItemPlayType::Play);
    EXPECT_EQ(changes[1].fxStartPoint.Get(), &start);
}

TEST_F(RewardMgrTest, TwoRewardsAreShownAndAnnouncedInTurn) {
    RewardMgr::ObtainRewards("matCoin,5", ItemPlayType::ShowWindowAndPlay);
    RewardMgr::ObtainRewards("matCash,7", ItemPlayType::ShowWindow);
    EXPECT_EQ(Held("matCash"), 7);
    EXPECT_TRUE(changes.empty());

    // The reward given last is shown first, and its event waits for its own window.
    player.Find("ObtainRewardWindow/\"x7\"");
    player.Tap("ObtainRewardWindow/close");
    ASSERT_EQ(changes.size(), 1u);
    // ShowWindow is announced as Default, while ShowWindowAndPlay below becomes Play.
    EXPECT_EQ(changes[0].playType, ItemPlayType::Default);

    player.Find("ObtainRewardWindow/\"x5\"");
    player.Tap("ObtainRewardWindow/close");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].playType, ItemPlayType::Play);
    EXPECT_TRUE(UIManager::OpenWindows().empty());
}

TEST_F(RewardMgrTest, ClosingAllWindowsStillAnnouncesEachRewardOnce) {
    RewardMgr::ObtainRewards("matCoin,5", ItemPlayType::ShowWindow);
    RewardMgr::ObtainRewards("matCash,7", ItemPlayType::ShowWindow);
    // Closes the windows without their close buttons, and both rewards must still be announced.
    UIManager::CloseAllUI();
    EXPECT_EQ(changes.size(), 2u);

    // Opened again with no reward behind it, the window must not repeat an old announcement.
    UIManager::OpenUIWindow("ObtainRewardWindow")->OnClickClose();
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(RewardMgrTest, RandomCardBoxesBecomeHeroes) {
    const auto rows = Tables::materials().Rows();
    const auto box = std::ranges::find_if(
        rows, [](const auto& row) { return row.Text(materialsType::swapclass) == "RandomCardMatSwapper"; });
    ASSERT_NE(box, rows.end());
    const std::size_t heroes = HeroDataMgr::Instance().heroInfos().size();

    RewardMgr::ObtainReward(box->GetKey(), 3, ItemPlayType::Default);
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().size(), heroes + 3);
    // One event for each of the three cards, and the box itself never enters the store.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(Held(box->Name()), 0);
}

TEST_F(RewardMgrTest, OnlyTheFirstPurchaseIsDoubledAndItLeavesOutTheGift) {
    const auto rows = Tables::storeCfg().Rows();
    const auto row = std::ranges::find_if(rows, [](const auto& row) {
        const StoreCfgBean goods(row.GetKey());
        // Without a gift, leaving it out of the doubled purchase could not be seen.
        return goods.EnableDouble() && goods.Rewards.at(0).ExNum > 0;
    });
    ASSERT_NE(row, rows.end());
    const MaterialNumModel content = StoreCfgBean(row->GetKey()).Rewards[0];

    RewardMgr::ObtainRewards(row->GetKey(), ItemPlayType::Default, true);
    EXPECT_EQ(MaterialsMgr::GetNum(content.Key), 2 * content.Num);
    RewardMgr::ObtainRewards(row->GetKey(), ItemPlayType::Default, true);
    // With a content of 100 and a gift of 10, the first purchase brings 200 and the second 110,
    // which makes 310.
    EXPECT_EQ(MaterialsMgr::GetNum(content.Key), 3 * content.Num + content.ExNum);
    // The experience is credited for both purchases and is not doubled.
    EXPECT_EQ(Held("vipExp"), 2 * row->Int(storeCfgType::vipExp));
}

TEST_F(RewardMgrTest, CountsLimitedGoodsOnlyWhenAsked) {
    const auto rows = Tables::storeCfg().Rows();
    const auto row = std::ranges::find_if(
        rows, [](const auto& row) { return StoreCfgBean(row.GetKey()).LimitType() == GoodsLimitType::Daily; });
    ASSERT_NE(row, rows.end());
    RewardMgr::ObtainRewards(row->GetKey(), ItemPlayType::Default, false);
    RewardMgr::ObtainRewards(row->GetKey(), ItemPlayType::Default, true);
    // Just the second purchase asked to be counted.
    EXPECT_EQ(StoreCfgBean(row->GetKey()).GetBuyTimes(), 1);
}

} // namespace
} // namespace kestrun
