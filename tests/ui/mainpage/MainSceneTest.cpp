/*
 * Plays the main page through its own buttons and sliders and judges it by what a player could
 * notice: the coin total, the countdown bar, the windows that are open. Each test goes through
 * Enter, which loads the scene and lets half a second pass. What the page should find on arrival,
 * such as passed levels or hours gone by, has to be set up before that call, while later changes
 * act on a page already showing.
 */
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "frame/time/DelayCB.h"
#include "items/MainMaterialsPanel.h"
#include "items/MaterialsMgr.h"
#include "progression/ProgressionTest.h"
#include "progression/patrol/PatrolMgr.h"
#include "shop/offers/UserOpMgr.h"
#include "tables/keys/jump.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"
#include "ui/jumpers/JumpInfo.h"
#include "ui/mainpage/MainSceneFX.h"

namespace kestrun {
namespace {

class MainSceneTest : public ProgressionTest {
protected:
    void Enter() {
        EnterScene(GameInit::strMainScene);
        StepSeconds(0.5f);
    }
    bool CanStart() { return player.Find("StartGameBtn").Get<Button>().IsInteractable(); }
    float Countdown() { return player.Find("patrol/countdown").Get<Slider>().Value(); }
    static std::int64_t Coins() { return MaterialsMgr::GetNum(materialsKey::matCoin); }
};

TEST_F(MainSceneTest, FlyingIconsHoldTheStartButtonUntilTwoSecondsAfterTheLastGain) {
    Enter();
    std::vector<int> arrived;
    MainSceneFX& effects = *MainSceneFX::Instance();
    effects.AddCoinsFX(materialsKey::matCoin, {effects, [&arrived](int icon) { arrived.push_back(icon); }}, 3);
    StepSeconds(1);
    EXPECT_THAT(arrived, testing::IsEmpty());
    // A gain of nothing, with nobody to tell, still renews the hold. The first gain is at 0 s and
    // this one at 1 s, so at 2.9 s the button is still held, though the first gain is over two
    // seconds old, and at 3.1 s it is free.
    effects.AddCoinsFX(materialsKey::matCash, {}, 0);
    StepSeconds(1.9f);
    EXPECT_THAT(arrived, testing::ElementsAre(0, 1, 2));
    EXPECT_FALSE(CanStart());
    StepSeconds(0.2f);
    EXPECT_TRUE(CanStart());
}

TEST_F(MainSceneTest, TheStartButtonReturnsThoughTheBarWasInAHiddenWindow) {
    Enter();
    MainSceneFX::Instance()->AddCoinsFX(materialsKey::matCoin, {}, 20);
    Node& hidden = Node::Create("hidden");
    // The bar is lent to an inactive node while twenty icons are under way. The button must come
    // back even so, 2.5 s after the gain.
    hidden.SetActive(false);
    MainMaterialsPanel::Lend(hidden, {MainMaterialsPanel::EMMATType::Coin});
    StepSeconds(0.5f);
    MainMaterialsPanel::GiveBack();
    StepSeconds(2);
    EXPECT_TRUE(CanStart());
}

TEST_F(MainSceneTest, AFullPatrolIsOfferedAtStartUpAndCollectedUnaskedOnLaterDisplays) {
    const std::int64_t before = Coins();
    // Moved before the scene loads, so that the page's first display already finds two days of
    // patrol waiting.
    MoveClock(2 * day);
    Enter();
    EXPECT_TRUE(UIManager::GetUI("PatrolRewardWindow"));
    EXPECT_EQ(Coins(), before);

    // With the first offer gone, a PatrolRewardWindow after the second display could only be a new
    // one.
    UIManager::CloseAllUI();
    Enter();
    EXPECT_FALSE(UIManager::GetUI("PatrolRewardWindow"));
    EXPECT_GT(Coins(), before);
}

TEST_F(MainSceneTest, AnOfferInTheFirstFrameDoesNotDoubleThePatrolsWindow) {
    PassUpTo(1, 5);
    UserOpMgr::Instance().UpdateOp(UserOpKey::GamePassLastLevel);
    MoveClock(9 * hour);
    Enter();
    // Without the gift window the frame would hold no rival offer, and the count of one below
    // would prove nothing.
    ASSERT_TRUE(UIManager::GetUI("SectionGiftWindow"));
    EXPECT_EQ(std::ranges::count(UIManager::OpenWindows(), "PatrolRewardWindow", &UIBase::UIName), 1);
}

TEST_F(MainSceneTest, TheSettingsLinksReachTheBrowserAndTheClipboard) {
    Enter();
    const Device& device = Use<Device>();
    player.Tap("CurrencyBar/Setting");
    player.Tap("SettingWindow/privacy");
    // Only the end of the address is compared, so the test holds for whichever site the game is
    // set up with.
    EXPECT_THAT(device.LastOpenedAddress(), testing::EndsWith("/privacy.html"));
    player.Tap("SettingWindow/agreement");
    EXPECT_THAT(device.LastOpenedAddress(), testing::EndsWith("/agreement.html"));
    player.Tap("SettingWindow/visitorId");
    EXPECT_EQ(device.Clipboard(), device.id);
    player.Tap("SettingWindow/support");
    // MatchesRegex takes in the whole text, so the clipboard must hold digits alone and at least
    // one.
    EXPECT_THAT(device.Clipboard(), testing::MatchesRegex("[0-9]+"));
}

TEST_F(MainSceneTest, ThePatrolBoxPaysAndRestartsTheCountdownOnlyWhenItHoldsSomething) {
    PassUpTo(1, 1);
    Enter();
    const std::int64_t before = Coins();
    // Lets the bar move off its start, so that the restart checked at the end has something to
    // fall from.
    StepSeconds(3);
    const float countdown = Countdown();
    player.Tap("patrolBox");
    EXPECT_EQ(Coins(), before);
    // Tapping an empty box must neither pay nor set the bar back.
    EXPECT_GE(Countdown(), countdown);

    MoveClock(hour);
    player.Tap("patrolBox");
    EXPECT_GT(Coins(), before);
    EXPECT_LT(Countdown(), countdown);
}

TEST_F(MainSceneTest, TheCountdownCollectsAtItsEnd) {
    Enter();
    const std::int64_t before = Coins();
    MoveClock(hour);
    // Stops in the very frame that pays, so the bar is read before it can move on. The limit on
    // frames turns a countdown that never pays into a failed check instead of an endless loop.
    for (int frame = 0; frame < 50000 && Coins() == before; ++frame)
        DelayCB::Update();
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(Countdown(), 0);
}

TEST_F(MainSceneTest, EveryJumpClosesTheWindowsAndLandsWhereItSays) {
    // The jumps run one after another in the same scene, so each starts from the page where the
    // one before it landed.
    const std::pair<jumpKey, const char*> jumps[] = {
        {jumpKey::A11, "shopPage/CurrencyPanel"},
        {jumpKey::A1, "MainPage"},
        {jumpKey::A12, "shopPage/GiftPageBtnPanel"},
        {jumpKey::A4, "RefugeFuntionWindow/RecruitPanel"},
        {jumpKey::A2, "shopPage"},
        {jumpKey::A3, "shopPage/GiftPageBtnPanel"},
    };
    Enter();
    for (const auto& [key, target] : jumps) {
        // Gives every jump a window to close.
        UIManager::OpenUIWindow("SettingWindow");
        JumpInfo(key).DoJump();
        EXPECT_NO_THROW(player.Find(target)) << target;
        // A4 lands inside a window of its own, which is the one left showing. The other targets
        // are pages, so no window may remain.
        EXPECT_EQ(UIManager::ShowingCount(), key == jumpKey::A4 ? 1 : 0) << target;
    }
}

} // namespace
} // namespace kestrun
