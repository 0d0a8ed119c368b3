#include "engine/ui/Image.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroTest.h"
#include "heroes/teams/TeamBtn.h"
#include "heroes/teams/TeamHeroSelectItem.h"

namespace kestrun {
namespace {

using TeamCellsTest = HeroTest;

TEST_F(TeamCellsTest, ATeamSwitchLeavesALockedTabLookingLocked) {
    auto& tab = Show<TeamBtn>("TeamTab");
    const auto picture = [&] { return tab.GetNode().Get<Image>().GetPicture().Path(); };
    tab.updateBtn(2, false, false, "2,99");
    const std::string locked = picture();
    GlobalEvent::DispatchEvent(EMUpdateTeam::switchBattleTeam, {1});
    EXPECT_EQ(picture(), locked);

    tab.updateBtn(2, false, true, "0");
    const std::string unselected = picture();
    GlobalEvent::DispatchEvent(EMUpdateTeam::switchBattleTeam, {2});
    EXPECT_NE(unselected, locked);
    EXPECT_NE(picture(), unselected);
}

TEST_F(TeamCellsTest, OnlyAHigherLevelOfASeatedKindIsMarkedAsStronger) {
    auto& cell = Show<TeamHeroSelectItem>("TeamPick");
    const auto isMarked = [&](const std::string& kind, int level) {
        const SharedHero hero = Roster().getHeroInfo(AddHero(kind));
        hero->level = level;
        cell.updateHero(hero, false);
        cell.updateIsSelected(BattleTeamMgr::Instance().getCurUseTeamList());
        return CountShown("upNode") == 1;
    };
    EXPECT_TRUE(isMarked("hero001", 2));
    EXPECT_FALSE(isMarked("hero001", 1));
    EXPECT_FALSE(isMarked("hero005", 9));
}

} // namespace
} // namespace kestrun
