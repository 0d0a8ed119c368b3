/*
 * Plays the talent page through its upgrade button and reads the results from the shown texts, the
 * held materials and the two managers that keep talents and levels. The fixture pins both the
 * price and the condition of the first talent's two levels, so the sums hold whatever the tables
 * say. One test leaves the page aside and compares the wording of the table rows with their
 * effects.
 */
#include "heroes/talents/GeniusView.h"

#include "engine/ui/Button.h"
#include "frame/LanguageMgr.h"
#include "heroes/HeroTest.h"
#include "items/RewardMgr.h"
#include "tables/keys/Language.h"
#include "tables/keys/genius.h"

namespace kestrun {
namespace {

/// The first talent costs 100 gold for each level, and its second level waits for level 1-1.
class GeniusViewTest : public HeroTest {
protected:
    GeniusViewTest() {
        for (const auto& [key, effect, unlock] : {std::tuple{"gus_1_1", "p201,1,0,1,0.125", "2,1"},
                                                  {"gus_1_2", "p201,1,0,1,0.25;p202,1,0,0,3", "2,1;1,L01-1-1"}}) {
            Pin(Tables::genius().Text(key, geniusType::effect), effect);
            Pin(Tables::genius().Text(key, geniusType::unlock), unlock);
            Pin(Tables::genius().Text(key, geniusType::expend), "matCoin,100");
        }
        // Has to follow the pins, so that the talents are set up from the pinned cells.
        GeniusMgr::Instance().initGeniusConfig();
    }

    bool CanBuy() { return player.Find(button).Get<Button>().IsInteractable(); }

    static constexpr const char* button = "geniusItem[0]/btnUpgrade";
};

TEST_F(GeniusViewTest, ALevelIsPaidForOnceAndReplacesTheOneBefore) {
    Hold("matCoin", 99);
    auto& view = Show<GeniusView>("Talents");
    EXPECT_THAT(TextAt("geniusItem[0]/txtDesc"), testing::HasSubstr("+12.5%"));
    EXPECT_FALSE(CanBuy());
    // 99 + 401 = 500, enough for several levels, so the 400 left after two taps shows that the
    // second tap bought nothing.
    RewardMgr::ObtainRewards("matCoin,401", ItemPlayType::Default);
    player.Tap(button);
    player.Tap(button);
    EXPECT_EQ(Held("matCoin"), 400);

    StepSeconds(1);
    EXPECT_EQ(TextAt("geniusItem[0]/txtLv"), "Lv.1");
    EXPECT_EQ(TextAt(button), LanguageMgr::GetValue(29));
    EXPECT_FALSE(CanBuy());

    view.SetActive(false);
    PassUpTo(1, 1);
    view.SetActive(true);
    player.Tap(button);
    // Level 2 gives 0.25 and not 0.125 + 0.25, because its effects take the place of level 1's.
    EXPECT_THAT(GeniusMgr::Instance().getGeniusAddInfo(), testing::ElementsAre("p201,1,0,1,0.25", "p202,1,0,0,3"));
    Restart();
    EXPECT_EQ(PlayerInfoMgr::Instance().getGeniusLevelByType(1), 2);
    EXPECT_EQ(Held("matCoin"), 300);
}

TEST_F(GeniusViewTest, RatesAndOnlyRatesReadAsPercentages) {
    for (const auto& row : Tables::genius().Rows()) {
        // A row with several effects is judged by its first one.
        const bool isRate = !panelEftBean::ParseProperties(row.Text(geniusType::effect)).at(0).IsFixed();
        for (const auto language : {LanguageType::English, LanguageType::ChineseSimplified})
            EXPECT_EQ(Contains(LanguageMgr::GetValue(row.Int(geniusType::des), language), "s%%"), isRate) << row.Name();
    }
}

TEST_F(GeniusViewTest, TheTopLevelSellsNothing) {
    PlayerInfoMgr::Instance().updateGeniusData(1, 5);
    Hold("matCoin", 1'000'000);
    Hold("mtl006", 1'000'000);
    Show<GeniusView>("Talents");
    EXPECT_EQ(TextAt(button), LanguageMgr::GetValue(576));
    // Calls the handler directly, which a tap on a disabled button might not reach, so the handler
    // itself has to refuse.
    player.Find(button).Get<Button>().clicked();
    EXPECT_EQ(Held("matCoin"), 1'000'000);
    EXPECT_EQ(PlayerInfoMgr::Instance().getGeniusLevelByType(1), 5);
}

} // namespace
} // namespace kestrun
