/*
 * Plays through the hero growth window: it is opened for one hero, its tabs and buttons are
 * tapped, and the shown numbers are compared with the roster, the materials and the offers. Some
 * changes are made behind the window's back, directly on the hero or the materials or through
 * GlobalEvent, to check that it keeps up. The hero called best is added while the fixture is
 * built, so it exists before a test body opens the window.
 */
#include "heroes/growth/UpgradePageWindow.h"

#include "heroes/HeroEvents.h"
#include "heroes/HeroTest.h"
#include "items/MaterialsMgr.h"
#include "shop/offers/UserOpMgr.h"
#include "tables/keys/materials.h"
#include "tables/keys/windowTips.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

class UpgradePageWindowTest : public HeroTest {
protected:
    void Open(const std::string& id) {
        UIManager::OpenUIWindow<UpgradePageWindow>({id});
        StepSeconds(0.3f);
    }
    std::string Health() { return TextAt("evolveView/stat[0]/txtValue"); }

    /// Of a higher quality than any starting hero, so the first in the window's order.
    const std::string best = AddHero("hero002");
};

TEST_F(UpgradePageWindowTest, ThePromisedGainShowsAfterTheCelebration) {
    Open(best);
    const int health = ParseInt(Health()), gain = ParseInt(TextAt("stat[0]/txtAdd"));
    // With no gain, the last check would pass even if the upgrade did nothing.
    ASSERT_GT(gain, 0);
    player.Tap("evolveView/btnUpgrade");
    // Right after the tap the old number must still stand; the new one comes when the celebration
    // is over.
    EXPECT_EQ(ParseInt(Health()), health);
    StepSeconds(1.3f);
    EXPECT_EQ(ParseInt(Health()), health + gain);
}

TEST_F(UpgradePageWindowTest, ACelebrationEndsOnTheHeroWhoIsShownByThen) {
    Hold("matCoin", 10'000'000);
    Hold("matJinHua", 1'000'000);
    Open(best);
    player.Tap("btnFastUpgrade");
    ASSERT_EQ(Hero(best).level, Hero(best).Config().Grade().maxLevel);
    // Moves on while the celebration for best is still running. The texts read next belong to the
    // other hero, and the end of the celebration must not write over them with those of best.
    player.Tap("btnNext");
    const std::string health = Health(), gain = TextAt("stat[0]/txtAdd");
    StepSeconds(1.3f);
    EXPECT_EQ(Health(), health);
    EXPECT_EQ(TextAt("stat[0]/txtAdd"), gain);

    player.Tap("btnPre");
    // At the level cap there is no gain to promise, and a further upgrade gives a tip instead.
    EXPECT_EQ(TextAt("stat[0]/txtAdd"), "Max");
    player.Tap("evolveView/btnUpgrade");
    EXPECT_EQ(GameTopTip::Shown(), "Gain a star to raise the level cap");
}

TEST_F(UpgradePageWindowTest, StarsRaiseTheCombatValues) {
    Open(best);
    const int base = ParseInt(Health());
    Hero(best).star = 2;
    // The star is set first because Config follows it, so the pin lands on the two-star config.
    // The hero was changed directly, and the event is what tells the window to read it again.
    Pin(Hero(best).Config().starExtra, "p203,1,0.5;p203,0,7");
    GlobalEvent::DispatchEvent(EMUpgradeHeroChange::changeHero, {best});
    // The rate is applied before the flat bonus: 100 would become 150 and then 157.
    EXPECT_EQ(ParseInt(Health()), base * 3 / 2 + 7);
}

TEST_F(UpgradePageWindowTest, MaterialsThatArriveMeanwhileCountAtOnce) {
    Hold("matCoin", 0);
    AddHero("hero002");
    Open(best);
    // The window was opened with no coins. The upgrade must therefore look at what is held when
    // the button is tapped, not at what was held on opening.
    MaterialsMgr::AddNum(materialsKey::matCoin, 1000);
    player.Tap("btnFastUpgrade");
    EXPECT_GT(Hero(best).level, 1);

    player.Tap("tabUpstage");
    EXPECT_EQ(CountShown("upstageView/redPointNode"), 0u);
    MaterialsMgr::AddNum(materialsKey::matTuBian, 1000);
    EXPECT_EQ(CountShown("upstageView/redPointNode"), 1u);
}

TEST_F(UpgradePageWindowTest, ClosingAllWindowsEndsItsSubscriptions) {
    Open(best);
    // Visiting the second tab as well makes sure that its subscriptions exist before everything is
    // closed.
    player.Tap("tabUpstage");
    UIManager::CloseAllUI();
    // A handler that was left would fail for want of a hero.
    GlobalEvent::DispatchEvent(EMUpgradeHeroChange::upadteHeroInfo);
    Open(best);
    EXPECT_EQ(CountShown("evolveView"), 1u);
}

TEST_F(UpgradePageWindowTest, AShortageAndTheStarTabAreReportedToTheOffers) {
    PassUpTo(3, 1);
    // The rules then count without opening anything.
    for (const char* rule : {"popOut04", "popOut05"})
        Pin(Tables::windowTips().Text(rule, windowTipsType::opResults), "");
    UserOpMgr& offers = UserOpMgr::Instance();
    // Without coins, the upgrade tap in the loop runs into the shortage window.
    Hold("matCoin", 0);
    // Each fires by chance, and at most once a day.
    for (int round = 0; round < 30 && offers.GetTimes("popOut04") + offers.GetTimes("popOut05") < 2; ++round) {
        Open(best);
        for (const char* target : {"tabUpstage", "tabUpgrade", "evolveView/btnUpgrade", "NotEnoughResTipWindow/close"})
            player.Tap(target);
        offers.UpdateOp(UserOpKey::PageToMain);
    }
    // The loop ends when the two counts add up to two, so both are checked to tell one of each
    // from the same rule firing twice.
    EXPECT_EQ(offers.GetTimes("popOut04"), 1);
    EXPECT_EQ(offers.GetTimes("popOut05"), 1);
}

TEST_F(UpgradePageWindowTest, FeedingAGrownHeroAsksFirst) {
    Hold("matCoin", 100'000);
    const std::string grown = AddHero("hero029", 2);
    Open(best);
    player.Tap("tabBdUpgrade");
    // Names the heroes to be fed through the event, without going through the tiles that would
    // normally be tapped.
    GlobalEvent::DispatchEvent(EMUpgradeHeroChange::updateBdUpgradeAddHeroList, {std::vector{grown}});
    player.Tap("bdUpgradeView/btnUpgrade");
    player.Tap("CommonTipsWindow/btnCancel");
    EXPECT_TRUE(Roster().getHeroInfo(grown));
    EXPECT_EQ(Held("matCoin"), 100'000);

    // Cancelling keeps the hero on the list of food, so the same button asks again without a new
    // event.
    player.Tap("bdUpgradeView/btnUpgrade");
    player.Tap("CommonTipsWindow/btnConfirm");
    EXPECT_FALSE(Roster().getHeroInfo(grown));
    EXPECT_GT(Hero(best).bdLevel, 1);
}

} // namespace
} // namespace kestrun
