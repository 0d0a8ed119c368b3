/*
 * Opens shop, claim and offer windows and works them through the simulated player, checking how
 * much of a material changes hands. DoubleTap sends two quick taps; Gain compares the stock before
 * and after them and then closes all windows, so a loop can go on to its next window. The last
 * tests follow windows that lie on each other and the callbacks that windows report to.
 */
#include "engine/ui/Widget.h"
#include "shop/ShopTest.h"
#include "shop/goods/windows/FastBuyGameCashWindow.h"
#include "shop/videos/VedioConfirmWindow.h"

namespace kestrun {
namespace {

class ShopWindowsTest : public ShopTest, public Object {
protected:
    ShopWindowsTest() { EnterScene("MainScene"); }

    /// Two taps on the same spot, a frame apart.
    void DoubleTap(std::string_view target) {
        player.Wait(0.5f);
        // The centre is worked out once, before the first tap, so the second tap goes to the same
        // point even if the first one moved or closed the target.
        const Vec2 point = player.Find(target).Get<Widget>().CanvasRect().Centre();
        player.TapAt(point);
        player.TapAt(point);
    }
};

TEST_F(ShopWindowsTest, ADoubleTapBuysStaminaOnce) {
    MaterialsMgr::AddNum("matCash,1000");
    UIManager::OpenUIWindow("BuyLifeWindow");
    // One purchase gives 15, so a second one getting through would show as 30.
    EXPECT_EQ(Gain("matLife", [&] { DoubleTap("btCash"); }), 15);
}

TEST_F(ShopWindowsTest, ADoubleTapEmptiesTheSafeOnce) {
    Grant(storeCfgKey::safeBox002);
    // Written after the grant, so that the claim starts from exactly 2000 whatever the grant did
    // to this entry.
    SaveMgr::SetInt("BaoXianXiang", 2000);
    UIManager::OpenUIWindow("BaoXianGuiWindow");
    EXPECT_EQ(Gain("matCash", [&] { DoubleTap("BaoXianGuiWindow/claim"); }), 2000);
}

TEST_F(ShopWindowsTest, ADoubleTapClaimsOnce) {
    PassUpTo(1, 2);
    const std::tuple<std::string, std::string, int> claims[] = {
        {"VipWindow", "m_RewardBtn", 1000}, {"PassPortWindow", "dlRender/row[0]/ordinaryReward", 880}};
    for (const auto& [window, button, gold] : claims) {
        UIManager::OpenUIWindow(window);
        EXPECT_EQ(Gain("matCoin", [&] { DoubleTap(button); }), gold) << window;
    }
}

TEST_F(ShopWindowsTest, ADoubleTapClaimsAnOfferOnce) {
    PassUpTo(1, 4);
    for (const storeCfgKey goods : {storeCfgKey::firstPay001, storeCfgKey::g011, storeCfgKey::skipAd001})
        Grant(goods);
    const std::tuple<std::string, std::string, std::string, int> claims[] = {
        {"SignInWindow", "btAD", "matCash", 200},
        {"FirstChargeWindow", "btnAward", "matCoin", 5000},
        {"MonthCardWindow", "claimAll", "matCoin", 2000},
        {"GuanQiaJiJinWindow", "row[0]/left/cell", "matCash", 20},
    };
    for (const auto& [window, button, material, amount] : claims) {
        UIManager::OpenUIWindow(window);
        EXPECT_EQ(Gain(material, [&] { DoubleTap(button); }), amount) << window;
    }
}

TEST_F(ShopWindowsTest, ADoubleTapSpendsGemsInTheShopOnce) {
    MaterialsMgr::AddNum("matCash,1000");
    player.Tap("TabBar/shop");
    player.Tap("m_BtnsGroup/Currency");
    player.ScrollTo("gold/goods[1]");
    // A balance of 1000 could pay the price of 300 three times, so a lack of matCash cannot hide a
    // second purchase, which would give -600.
    EXPECT_EQ(Gain("matCash", [&] { DoubleTap("gold/goods[1]/spend"); }), -300);
}

TEST_F(ShopWindowsTest, AnOfferHasTheCurrencyBarAgainOnceTheOneAboveItCloses) {
    // Both orders are tried, so each window is once the lower one.
    for (const auto& [below, above] : {std::pair<std::string, std::string>("MonthCardWindow", "GuanQiaJiJinWindow"),
                                       {"GuanQiaJiJinWindow", "MonthCardWindow"}}) {
        UIManager::OpenUIWindow(below);
        UIManager::OpenUIWindow(above);
        player.Tap(above + "/close");
        EXPECT_NO_THROW(player.Find(below + "/CurrencyBar"));
        UIManager::CloseAllUI();
    }
}

TEST_F(ShopWindowsTest, TheQuickGemWindowReportsItsClosingOnce) {
    int closings = 0;
    UIManager::OpenUIWindow<FastBuyGameCashWindow>()->CloseCall = {this, [&] { ++closings; }};
    RewardMgr::ObtainRewards(storeCfgKey::g001, ItemPlayType::ShowWindowAndPlay, true);
    player.Tap("ObtainRewardWindow/close");
    EXPECT_EQ(closings, 0);
    player.Tap("FastBuyGameCashWindow/close");
    // Opened again without setting CloseCall: the count must stay at 1, so the callback from the
    // first opening may not fire again.
    UIManager::OpenUIWindow<FastBuyGameCashWindow>();
    player.Tap("FastBuyGameCashWindow/close");
    EXPECT_EQ(closings, 1);
}

TEST_F(ShopWindowsTest, TheVideoConfirmationClosesAfterEitherChoice) {
    int payments = 0;
    for (const std::string button : {"watch", "pay"}) {
        const Ref<VedioConfirmWindow> window = UIManager::OpenUIWindow<VedioConfirmWindow>();
        window->UpdateCostMat({"matCash", 30});
        window->MatClickCall = {this, [&] { ++payments; }};
        // Find also serves as a check that the label shows the cost of 30 set above.
        player.Find("VedioConfirmWindow/\"100/30\"");
        player.Tap("VedioConfirmWindow/" + button);
        EXPECT_FALSE(window->IsOpen());
    }
    EXPECT_EQ(payments, 1);
}

} // namespace

} // namespace kestrun
