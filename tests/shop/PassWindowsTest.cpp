/*
 * Plays the pass through its windows, by taps. OpenAtLevel raises the level and opens the pass,
 * and TapReward finds the reward inside the row that carries the level's label. The tests then
 * check what was paid, what is marked as received and which window opened.
 */
#include "engine/ui/Widget.h"
#include "shop/ShopTest.h"
#include "shop/pass/PassPortMgr.h"

namespace kestrun {
namespace {

class PassWindowsTest : public ShopTest {
protected:
    PassWindowsTest() {
        PassUpTo(1, 2);
        Restart();
    }

    static PassPortMgr& Pass() { return PassPortMgr::Instance(); }

    static void OpenAtLevel(int level) {
        // Pays for one level at a time. At or above the wanted level it only opens the window.
        while (Pass().getLevel() < level)
            Pass().addExp(Pass().CostOf(Pass().getLevel()));
        UIManager::OpenUIWindow("PassPortWindow");
    }

    /// The row of the level with this name, among those in view.
    Node& Row(const std::string& level) { return *player.Find("dlRender/\"" + level + "\"").Parent()->Parent(); }

    void TapReward(const std::string& level, std::string_view track) {
        player.Wait(0.3f);
        // The track is looked up within the row, because the same names occur in other rows.
        player.TapAt(Binder(Row(level), nullptr).Require(track).Get<Widget>().CanvasRect().Centre());
    }
};

TEST_F(PassWindowsTest, TheOverflowRowPaysAllItsLevelsAtOnce) {
    Grant(storeCfgKey::Passport001);
    const int top = Pass().maxLevel;
    // Measures the overflow reward by granting it once directly. The assertion below keeps the
    // later comparison from passing as 3 times 0.
    const std::int64_t ofOneLevel = Gain("matCoin", [] { RewardMgr::ObtainReward(Pass().RewardOf(0, true), {}); });
    ASSERT_GT(ofOneLevel, 0);

    OpenAtLevel(top + 3);
    player.Find("txtNextLevel/\"∞\"");
    EXPECT_EQ(Gain("matCoin", [&] { TapReward("∞", "ordinaryReward"); }), 3 * ofOneLevel);
    // The tap pays the three levels above the top, but neither the top level itself nor the super
    // track.
    EXPECT_FALSE(Pass().isReceived(top, true));
    EXPECT_FALSE(Pass().isReceived(top + 1, false));

    // The level is reached already, so this only reopens the window. With nothing left to claim, a
    // tap shows what the reward is.
    OpenAtLevel(top + 3);
    TapReward("∞", "ordinaryReward");
    EXPECT_TRUE(UIManager::UIShowing("MaterialsInfoWindow"));
}

TEST_F(PassWindowsTest, TheFirstHeroBoxAsksAndLaterOnesGiveTheSameHero) {
    OpenAtLevel(10);
    TapReward("10", "ordinaryReward");
    // The first tap claims nothing; the box counts as received only after a hero is picked and
    // confirmed twice.
    EXPECT_FALSE(Pass().isReceived(10, true));
    player.Tap("PassPortHeroChooseWindow/card[1]");
    player.Tap("PassPortHeroChooseWindow/confirm");
    player.Tap("CommonTipsWindow/btnConfirm");
    EXPECT_TRUE(Pass().isReceived(10, true));
    UIManager::CloseAllUI();

    const std::size_t heroes = HeroDataMgr::Instance().heroInfos().size();
    OpenAtLevel(20);
    TapReward("20", "ordinaryReward");
    // The second box pays at once with the hero chosen earlier.
    ASSERT_EQ(HeroDataMgr::Instance().heroInfos().size(), heroes + 1);
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().back()->heroId, Pass().getSelectedHeroId("3"));
}

} // namespace
} // namespace kestrun
