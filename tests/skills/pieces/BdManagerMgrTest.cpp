/*
 * Checks the racks, pages on which the weight of each piece can be raised or lowered for a price,
 * first through the manager and then through its window. Every change moves a piece's level and
 * adds to its count of changes: the level sets the weight and the count sets the price. Both are
 * saved per page, and a reset clears them.
 */
#include "skills/pieces/BdManagerMgr.h"

#include "engine/ui/Button.h"
#include "frame/save/SaveMgr.h"
#include "heroes/HeroTest.h"
#include "shop/videos/AdConfigBean.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "skills/pieces/windows/BdManagerPanel.h"
#include "tables/keys/bdManage.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

/// Weights of 100, two steps of 20 each way; three changes cost 100 and three more 200.
class BdManagerMgrTest : public HeroTest {
protected:
    BdManagerMgrTest() {
        const auto row = Tables::bdManage().GetByKey(bdManageKey::A1);
        Pin(row.Text(bdManageType::manageLv), "2");
        Pin(row.Text(bdManageType::baseWeight), "100");
        Pin(row.Text(bdManageType::manageWeight), "20");
        Pin(row.Text(bdManageType::consume), "0-2,100;3-5,200");
    }

    static BdManagerMgr& Racks() { return BdManagerMgr::Instance(); }
    bool IsEnabled(std::string_view button) { return player.Find(button).Get<Button>().IsInteractable(); }

    const std::vector<std::string> pieces = BdUnlockMgr::Instance().getUnlockBds();
};

TEST_F(BdManagerMgrTest, PricesClimbWithEveryChangeUntilAReset) {
    std::vector<int> prices;
    for (int change = 0; change < 8; ++change) {
        prices.push_back(Racks().getCostByTimes(pieces[0], 0));
        // Going up and down in turn keeps the level at 0 or 1, so the price can only follow the
        // number of changes. Past the pinned ranges, from the seventh change on, it is 500.
        Racks().updateBdLevel(pieces[0], 0, change % 2 ? -1 : 1);
    }
    EXPECT_THAT(prices, testing::ElementsAre(100, 100, 100, 200, 200, 200, 500, 500));
    // Eight changes have cancelled out, and a page with every level at zero has nothing to reset.
    EXPECT_FALSE(Racks().canReset(0));

    Racks().updateBdLevel(pieces[0], 0, 1);
    Racks().updateBdLevel(pieces[1], 0, -1);
    EXPECT_TRUE(Racks().canReset(0));
    Racks().resetPage(0);
    // Loads the page again, which shows that the reset was saved too.
    Racks().Init();
    EXPECT_EQ(Racks().getCostByTimes(pieces[0], 0), 100);
    EXPECT_EQ(Racks().getCurWeightByBdIdAndPage(pieces[1], 0), 100);
}

TEST_F(BdManagerMgrTest, APageThatOpensLaterKeepsWhatWasSavedOnIt) {
    SaveMgr::SetString("BdManager_RateData_1", R"({"keys":["bd01001"],"values":[{"level":2,"times":4}]})");
    Racks().Init();
    EXPECT_FALSE(Racks().isUnlock(1));
    // While the page is locked its saved level does not count. Once it is open the weight is 100 +
    // 2 * 20 = 140.
    EXPECT_EQ(Racks().getCurWeightByBdIdAndPage("bd01001", 1), 100);

    TopPrivilege(VipEftRewardType::WuQiJia);
    // Changing another piece writes the whole page, so the earlier entry has to survive in the
    // saved text.
    Racks().updateBdLevel("bd01002", 1, -1);
    EXPECT_EQ(Racks().getCurWeightByBdIdAndPage("bd01001", 1), 140);
    EXPECT_EQ(SaveMgr::GetString("BdManager_RateData_1"),
              R"({"keys":["bd01001","bd01002"],"values":[{"level":2,"times":4},{"level":-1,"times":1}]})");
}

TEST_F(BdManagerMgrTest, TheArrowsTakeGoldUpToTheLimitAndAVideoResets) {
    Hold("matCoin", 250);
    Show<BdManagerPanel>("WeaponRacks").OnFocus();
    EXPECT_FALSE(IsEnabled("btnReset"));
    player.Tap("bdItem[0]/btnUp");
    player.Tap("bdItem[0]/btnUp");
    EXPECT_EQ(Held("matCoin"), 50);
    EXPECT_FALSE(IsEnabled("bdItem[0]/btnUp"));
    // One piece at 140 and the others at 100 each. The shares in percent are therefore 14000 /
    // total and 10000 / total.
    const double total = 100.0 * static_cast<double>(pieces.size()) + 40;
    EXPECT_THAT(TextAt("bdItem[0]/txtDesc"), testing::HasSubstr(FormatFixed(14000 / total, 2) + "%"));
    EXPECT_THAT(TextAt("bdItem[1]/txtDesc"), testing::HasSubstr(FormatFixed(10000 / total, 2) + "%"));

    // The third change still costs 100 and only 50 is left, so the level stays and a window opens
    // instead.
    player.Tap("bdItem[0]/btnDown");
    EXPECT_EQ(Racks().getUpdateLevel(pieces[0], 0), 2);
    EXPECT_TRUE(UIManager::IsHasUIShowing());
    UIManager::CloseAllUI();

    player.Tap("btnReset");
    // The reset comes only after the video, hence the wait.
    EXPECT_TRUE(player.WaitUntil([] { return !Racks().canReset(0); }, 10));
    EXPECT_EQ(AdConfigBean(AdIdClass::AdResetBdManager).GetTimes(), 1);
    EXPECT_TRUE(IsEnabled("bdItem[0]/btnUp"));
}

TEST_F(BdManagerMgrTest, OnlyAnOpenTabChangesTheRackInUse) {
    auto& panel = Show<BdManagerPanel>("WeaponRacks");
    panel.OnFocus();
    player.Tap("selectItem[1]");
    EXPECT_EQ(Racks().getCurUsedPage(), 0);

    TopPrivilege(VipEftRewardType::WuQiJia);
    panel.OnFocus();
    player.Tap("selectItem[1]");
    // The chosen page has to come back from the save.
    Restart();
    EXPECT_EQ(Racks().getCurUsedPage(), 1);
}

} // namespace
} // namespace kestrun
