/*
 * Checks two recruitment windows through what they show and whom they tell. The odds window is
 * filled twice to see that old lines go, and the pass window is taken through a cancelled and a
 * confirmed choice.
 */
#include "heroes/HeroTest.h"
#include "heroes/recruit/DrawCardMgr.h"
#include "heroes/recruit/windows/CardPoolWeightTipsWindow.h"
#include "heroes/recruit/windows/PassPortHeroChooseWindow.h"
#include "shop/pass/PassPortMgr.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

using testing::EndsWith;
using RecruitWindowsTest = HeroTest;

TEST_F(RecruitWindowsTest, TheOddsKeepSevenDigitsAndDropTheLinesOfALongerPool) {
    const auto window = UIManager::OpenUIWindow<CardPoolWeightTipsWindow>();
    // Fills the window with a real pool first, so that the shorter one has lines to get rid of.
    window->SetInfo(DrawCardMgr::Instance().getQualityWeight("cpl01"));
    OrderedMap<std::string, float> shares;
    shares.Add("5", 1 / 3.0f);
    shares.Add("9", 2 / 3.0f);
    window->SetInfo(shares);

    EXPECT_EQ(CountShown("m_WgtRoot/line"), 2u);
    EXPECT_THAT(TextAt("line[0]/odds"), EndsWith("33.33334%"));
    EXPECT_THAT(TextAt("line[0]/odds"), testing::HasSubstr("Grade S:"));
    // A quality without a grade name shows its odds alone.
    EXPECT_EQ(TextAt("line[1]/odds"), "66.66667%");
}

TEST_F(RecruitWindowsTest, ThePassHearsOfAConfirmedChoiceBeforeTheHeroesAreGranted) {
    const std::size_t owned = Roster().heroInfos().size();
    std::vector<std::string> heard;
    const auto window = UIManager::OpenUIWindow<PassPortHeroChooseWindow>();
    window->SetInfo("matCash", 5, 2, {window, [&] {
                                          heard.push_back(PassPortMgr::Instance().getSelectedHeroId("5"));
                                          // Runs inside the callback, the one moment at which the
                                          // choice is known and the roster has not grown yet.
                                          EXPECT_EQ(Roster().heroInfos().size(), owned);
                                      }});

    player.Tap("PassPortHeroChooseWindow/card[0]");
    player.Tap("PassPortHeroChooseWindow/card[1]");
    // Choosing the second card moves the mark instead of adding another.
    EXPECT_EQ(CountShown("PassPortHeroChooseWindow/m_SelectTips"), 1u);
    player.Tap("PassPortHeroChooseWindow/confirm");
    player.Tap("CommonTipsWindow/btnCancel");
    EXPECT_THAT(heard, testing::IsEmpty());
    player.Tap("PassPortHeroChooseWindow/confirm");
    player.Tap("CommonTipsWindow/btnConfirm");

    EXPECT_THAT(heard, testing::ElementsAre("hero004"));
    // Two heroes are granted, the number given as the third argument of SetInfo.
    EXPECT_EQ(Roster().getHeroListByHeroId("hero004").size(), 2u);
    EXPECT_FALSE(window->IsOpen());
}

} // namespace
} // namespace kestrun
