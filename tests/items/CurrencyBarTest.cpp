/*
 * Checks how stamina comes back over time and how the currency bar shows stamina and coins. The
 * first fixture enters the main scene, where the bar lives, and LetPass moves the clock before it
 * steps the game, so that the timers see the new time. The last test runs without a bar, where a
 * spend has to credit the returned points itself.
 */
#include "engine/ui/Text.h"
#include "frame/common/Common.h"
#include "frame/time/CountDownTimerManager.h"
#include "items/MainMaterialsPanel.h"
#include "items/MaterialsTest.h"
#include "items/RewardMgr.h"
#include "items/Stamina.h"

namespace kestrun {
namespace {

struct CurrencyBarTest : MaterialsTest {
    CurrencyBarTest() {
        EnterScene(GameInit::strMainScene);
        StepSeconds(1.1f);
    }

    std::string Shown(const std::string& target) const {
        return player.Find("CurrencyBar/" + target).Get<Text>().GetText();
    }
    void LetPass(int seconds) {
        MoveClock(seconds);
        StepSeconds(1);
    }
};

TEST_F(CurrencyBarTest, StaminaComesBackWhileTheGameIsClosed) {
    // The store starts empty, so the ten-minute wait for the first point began on entering, and
    // one second of it is gone.
    EXPECT_EQ(Shown("txtLifeTime"), "09:59");
    MoveClock(45 * Common::Min);
    Restart();
    EnterScene(GameInit::strMainScene);
    EXPECT_EQ(Shown("Life/TextCount"), "4/" + std::to_string(Stamina::GetMaxLife()));
    // The five minutes beyond the fourth period were dropped.
    LetPass(9 * Common::Min);
    // Had the five minutes been kept, 5 + 9 = 14 would have brought a fifth point.
    EXPECT_EQ(Held("matLife"), 4);
    LetPass(Common::Day);
    EXPECT_EQ(Held("matLife"), Stamina::GetMaxLife());
}

TEST_F(CurrencyBarTest, TimeSpentFullRefundsNoKindOfSpend) {
    const std::function<void()> spends[] = {[] { MaterialsMgr::DelNum(materialsKey::matLife, 5); },
                                            [] { MaterialsMgr::DelNum("matLife", 5); },
                                            [] { MaterialsMgr::DelNum("matLife,5"); }};
    for (const auto& spend : spends) {
        LetPass(Common::Day);
        // The day fills the stamina up. Three more hours are worth 18 points at ten minutes each,
        // which would hide the spend of 5 if they were credited afterwards.
        LetPass(3 * Common::Hour);
        spend();
        StepSeconds(1);
        EXPECT_EQ(Held("matLife"), Stamina::GetMaxLife() - 5);
    }
}

TEST_F(CurrencyBarTest, ANewVipLevelRaisesTheMaximumAtOnce) {
    const int before = Stamina::GetMaxLife();
    RewardMgr::ObtainReward(materialsKey::vipExp, 10'000'000, ItemPlayType::Default);
    StepSeconds(1);
    EXPECT_GT(Stamina::GetMaxLife(), before);
    // The higher maximum brings no points with it.
    EXPECT_EQ(Shown("Life/TextCount"), "0/" + std::to_string(Stamina::GetMaxLife()));
}

TEST_F(CurrencyBarTest, ASpendDuringTheCountUpIsNotOverwritten) {
    RewardMgr::ObtainReward(materialsKey::matCoin, 2500, ItemPlayType::Play);
    StepSeconds(0.5f);
    // 2500 - 1300 = 1200; a count-up that ran on to its old target would end at 2.5K.
    MaterialsMgr::DelGameCoin(1300);
    StepSeconds(2);
    EXPECT_EQ(Shown("Coin/TextCount"), "1.2K");
}

using StaminaTest = MaterialsTest;

// A fight takes its stamina in its own scene, where no bar has counted what came back since the main page.
TEST_F(StaminaTest, ASpendFirstCreditsThePointsThatHaveComeBack) {
    CountDownTimerManager& timers = CountDownTimerManager::Instance();
    MaterialsMgr::AddNum(materialsKey::matLife, 10);
    MaterialsMgr::DelNum(materialsKey::matLife, 1);
    EXPECT_FALSE(timers.GetCountDownTimer("Life"));

    // The spend above started no timer, so the test adds the one that the bar would keep.
    timers.AddCountDownTimer("Life", Stamina::secondsPerPoint);
    MoveClock(2 * Stamina::secondsPerPoint + 30);
    MaterialsMgr::DelNum(materialsKey::matLife, 5);
    // 9 held plus 2 for the two full periods makes 11, and 11 - 5 = 6; the odd 30 seconds earn
    // nothing. The event also counts from 11.
    EXPECT_EQ(Held("matLife"), 6);
    EXPECT_EQ(changes.back().before, 11);
}

} // namespace
} // namespace kestrun
