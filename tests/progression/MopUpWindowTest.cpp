/*
 * Checks the sweep window through its buttons: what a sweep costs and pays, and when a button can
 * be used. The fixture passes the first level and grants a single mtl615, so each test has one
 * sweep to spend. ExpectSweep reads the stocks, taps, waits and compares the differences.
 */
#include "progression/windows/MopUpWindow.h"

#include "engine/ui/Button.h"
#include "items/MaterialsMgr.h"
#include "levels/LevelTables.h"
#include "progression/LevelMgr.h"
#include "progression/ProgressionTest.h"
#include "shop/offers/SafeBox.h"
#include "shop/videos/AdConfigBean.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

class MopUpWindowTest : public ProgressionTest {
protected:
    MopUpWindowTest() {
        PassUpTo(1, 1);
        LevelMgr::Instance().SetChoseLevel(0);
        MaterialsMgr::AddNum("mtl615,1");
    }

    void Open() {
        UIManager::OpenUIWindow<MopUpWindow>();
        player.Wait(0.5f);
    }
    bool IsUsable(const std::string& button) {
        return player.Find("MopUpWindow/" + button).Get<Button>().IsInteractable();
    }
    /// Expects the costs to be paid once, and the drops `times` over.
    void ExpectSweep(const std::string& button, int times) {
        // The expected drop is the first entry of the award list. If that entry is 10, a tripled
        // sweep must add 30, while the stamina still falls once.
        const MaterialNumModel drop = ParseMaterialList(Tables::award().Text("L01001001", awardType::award))[0];
        const auto held = MaterialsMgr::GetNum(drop.Key), stamina = MaterialsMgr::GetNum("matLife");
        const int gems = SafeBox::Content();
        player.Tap("MopUpWindow/" + button);
        player.Wait(5);
        EXPECT_EQ(MaterialsMgr::GetNum(drop.Key), held + times * drop.Num);
        EXPECT_EQ(MaterialsMgr::GetNum("matLife"), stamina - Tables::level().Int("L01001001", levelType::needSta));
        EXPECT_EQ(MaterialsMgr::GetNum("mtl615"), 0);
        EXPECT_GT(SafeBox::Content(), gems);
    }

    const AdConfigBean video{AdIdClass::AdPassTrible};
};

TEST_F(MopUpWindowTest, APlainSweepNeedsATicketButNoVideo) {
    video.SetTimes(video.dayMax);
    Open();
    EXPECT_FALSE(IsUsable("btnAdAward"));
    ExpectSweep("btnMop", 1);

    // Videos are available again, so the ticket spent above is what disables both buttons.
    video.SetTimes(0);
    Open();
    EXPECT_FALSE(IsUsable("btnMop"));
    EXPECT_FALSE(IsUsable("btnAdAward"));
}

TEST_F(MopUpWindowTest, AVideoTriplesTheDropsButNotTheCosts) {
    Open();
    ExpectSweep("btnAdAward", 3);
    EXPECT_EQ(video.GetTimes(), 1);
}

TEST_F(MopUpWindowTest, AVideoThatEndsAfterAPlainSweepPaysNothing) {
    Open();
    player.Tap("MopUpWindow/btnAdAward");
    // Fires the handler directly, without a tap, while the video still runs. Gold is read after
    // this sweep has paid, so a later rise could come from the video.
    player.Find("MopUpWindow/btnMop").Get<Button>().clicked();
    const auto gold = MaterialsMgr::GetGameCoin();
    player.Wait(5);
    EXPECT_EQ(MaterialsMgr::GetGameCoin(), gold);
}

} // namespace
} // namespace kestrun
