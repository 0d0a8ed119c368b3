/*
 * Plays the mission map and the window that gathers a team, by taps, against the shared board of
 * SuddenTaskMgr. The fixture leaves one known mission on the board, so the first marker is its
 * marker; ShowMission opens its panel, and TapHero needs the prepare window that the panel's start
 * button opens. Results are read from the places, the tips and the board itself.
 */
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/common/GameCommon.h"
#include "frame/time/CountDown.h"
#include "heroes/cells/HeroInfoItem.h"
#include "heroes/cells/SuddenTeamListItem.h"
#include "progression/ProgressionTest.h"
#include "progression/missions/SuddenTaskBean.h"
#include "progression/missions/SuddenTaskMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/tips/GameTopTip.h"

namespace kestrun {
namespace {

class MissionWindowsTest : public ProgressionTest {
protected:
    /// A combat mission whose places ask for the qualities 3, 2 and 1.
    const std::string mission = "task1011";

    MissionWindowsTest() {
        // Fetches the list anew for each removal, since removing a mission changes it.
        while (!Board().DataBeanLists().empty())
            Board().RemoveDataBean(Board().DataBeanLists()[0].taskId);
        Board().AddTask({mission});
    }

    static SuddenTaskMgr& Board() { return SuddenTaskMgr::Instance(); }
    void ShowMission() {
        UIManager::OpenUIWindow("SuddenTaskMapWindow");
        player.Tap("marker");
    }
    void TapHero(const std::string& id) {
        // Gives the cards time to follow the previous tap before they are searched.
        player.Wait(0.3f);
        for (const auto& card : player.Find("SuddenTaskPrepareWindow").AllInChildren<HeroSuddenItem>()) {
            if (card->IsActive() && card->Data()->id == id)
                return player.TapAt(card->GetNode().WorldPosition());
        }
        FAIL() << "no card shows " << id;
    }
    std::string HeroInPlace(int place) {
        return player.Find(fmt::format("slot[{}]", place)).Get<SuddenTeamListItem>().ID();
    }
};

TEST_F(MissionWindowsTest, AHeroTakesTheFirstFreePlaceThatItIsGoodEnoughFor) {
    const std::string common = AddHero("hero029"), secondCommon = AddHero("hero029");
    const std::string fine = AddHero("hero031"), suited = AddHero("hero025");
    ShowMission();
    player.Tap("info/start");
    // Added last, yet first in the roster: opening the window has sorted the heroes for this
    // mission.
    EXPECT_EQ(HeroDataMgr::Instance().heroInfos().front()->id, suited);

    TapHero(common);
    // The common hero before took the last place, so the free ones ask for 3 and 2. The tip names
    // 2, the lower of them.
    TapHero(secondCommon);
    EXPECT_THAT(GameTopTip::Shown(), testing::HasSubstr(GameCommon::GetQualityStr(2)));
    TapHero(fine);
    TapHero(suited);
    EXPECT_EQ((std::vector{HeroInPlace(0), HeroInPlace(1), HeroInPlace(2)}), (std::vector{suited, fine, common}));
    // With all places taken the tip is a different one.
    TapHero(secondCommon);
    EXPECT_EQ(GameTopTip::Shown(), LanguageMgr::GetValue(864));

    player.Tap("slot[2]");
    TapHero(secondCommon);
    // Tapping a hero that already has a place takes it out again, and the next tap puts it back.
    TapHero(fine);
    EXPECT_EQ(HeroInPlace(1), "");
    TapHero(fine);
    player.Tap("SuddenTaskPrepareWindow/start");
    // The heroes are stored in the order in which they joined, not by place: fine sits in the
    // middle but came back last.
    EXPECT_EQ(Board().GetDataBean(mission)->herosId, Join({suited, secondCommon, fine}, ","));
}

TEST_F(MissionWindowsTest, AnOpenPanelOffersTheRewardOnceTheRunEnds) {
    Board().StartTask(mission, AddHero("hero025"));
    ShowMission();
    player.Find("info/giveUp");
    // The panel stays open while the whole run time passes, so it has to swap its button by
    // itself.
    MoveClock(SuddenTaskBean(mission).time);
    player.Tap("info/claim");
    EXPECT_FALSE(Board().CheckInDatas(mission));
}

TEST_F(MissionWindowsTest, AnOpenMapShowsMissionsThatArriveBehindItsBack) {
    UIManager::OpenUIWindow("SuddenTaskMapWindow");
    Board().AddTask({"task1001"});
    // Nothing tells the open map about the new mission, so it gets a little over a second to
    // notice.
    player.Wait(1.1f);
    player.Tap("marker[1]");
    EXPECT_EQ(player.Find("info/m_TaskDesc").Get<Text>().GetText(), SuddenTaskBean("task1001").DesString());
    EXPECT_FALSE(Dot(redDotConfigKey::Root_Main_SuddenTask).mIsShow);
}

TEST_F(MissionWindowsTest, AnOfferThatRunsOutLeavesTheMapAndCannotBeStarted) {
    ShowMission();
    // Kept from before the end, so that the same node can be checked once the offer is gone.
    Node& marker = player.Find("marker");
    // Only the offer ends, so that no top-up gives its marker to another mission.
    SuddenTaskBean(mission).EndCountDown()->PlayEnd();
    // The panel is still open and its button can be tapped, so the start itself has to be refused.
    player.Tap("info/start");
    EXPECT_EQ(GameTopTip::Shown(), LanguageMgr::GetValue(861));
    EXPECT_FALSE(UIManager::GetUI("SuddenTaskPrepareWindow"));
    player.Wait(1.1f);
    EXPECT_FALSE(marker.IsActive());
}

} // namespace
} // namespace kestrun
