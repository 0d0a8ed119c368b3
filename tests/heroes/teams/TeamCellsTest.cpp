/*
 * Feeds the team tab, the pick cell and the lineup with team data and reads back their pictures,
 * visible nodes and totals. The data arrives by direct update calls, by the switchBattleTeam
 * event, or through BattleTeamMgr, which is filled by its own methods or from a saved text. Seats
 * are locked and opened by pinning their conditions in the tables.
 */
#include "engine/ui/Image.h"
#include "frame/LanguageMgr.h"
#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/CombatPower.h"
#include "heroes/HeroTest.h"
#include "heroes/teams/TeamBtn.h"
#include "heroes/teams/TeamHeroSelectItem.h"
#include "heroes/teams/TeamLineup.h"

namespace kestrun {
namespace {

using TeamCellsTest = HeroTest;

TEST_F(TeamCellsTest, ATeamSwitchLeavesALockedTabLookingLocked) {
    auto& tab = Show<TeamBtn>("TeamTab");
    const auto picture = [&] { return tab.GetNode().Get<Image>().GetPicture().Path(); };
    tab.updateBtn(2, false, false, "2,99");
    const std::string locked = picture();
    // The tab stands for team 2, so a switch to team 1 must not repaint it as a merely unselected
    // tab.
    GlobalEvent::DispatchEvent(EMUpdateTeam::switchBattleTeam, {1});
    EXPECT_EQ(picture(), locked);

    tab.updateBtn(2, false, true, "0");
    const std::string unselected = picture();
    GlobalEvent::DispatchEvent(EMUpdateTeam::switchBattleTeam, {2});
    // If the two pictures were the same, the check on the locked tab would prove nothing.
    EXPECT_NE(unselected, locked);
    EXPECT_NE(picture(), unselected);
}

TEST_F(TeamCellsTest, OnlyAHigherLevelOfASeatedKindIsMarkedAsStronger) {
    auto& cell = Show<TeamHeroSelectItem>("TeamPick");
    const auto isMarked = [&](const std::string& kind, int level) {
        const SharedHero hero = Roster().getHeroInfo(AddHero(kind));
        hero->level = level;
        // The hero goes in first, because updateIsSelected receives just the team and compares it
        // with the hero the cell holds.
        cell.updateHero(hero, false);
        cell.updateIsSelected(BattleTeamMgr::Instance().getCurUseTeamList());
        return CountShown("upNode") == 1;
    };
    EXPECT_TRUE(isMarked("hero001", 2));
    EXPECT_FALSE(isMarked("hero001", 1));
    // No hero005 is seated, so even level 9 has nothing to be compared with.
    EXPECT_FALSE(isMarked("hero005", 9));
}

TEST_F(TeamCellsTest, ALineupCountsTheFirstHeroOfEachOfItsFiveSeats) {
    const std::string captain = AddHero("hero005");
    const std::string second = AddHero("hero001");
    const std::string beyond = AddHero("hero002");
    const auto seat = [](int index, const std::string& id) {
        return fmt::format(R"({{"index":{},"id":"{}","teamIndex":0}})", index, id);
    };
    // Puts two heroes into seat 0 and a third at index seatCount, one past the last seat. The text
    // must be saved before Init, which loads it.
    SaveMgr::SetString("BattleTeam", fmt::format(R"({{"target":[{},{},{}]}})", seat(0, captain), seat(0, second),
                                                 seat(BattleTeamMgr::seatCount, beyond)));
    BattleTeamMgr::Instance().Init();

    Show<TeamLineup>("TeamLineup").Show(0);
    const int power = CombatPowerCalc::CalcHeroCombatPower(Roster().getHeroInfo(captain), true);
    EXPECT_EQ(TextAt("txtTotal"), LanguageMgr::Format(2403, power));
}

TEST_F(TeamCellsTest, ASeatThatLocksUnderAHeroShowsItsConditionAndStillCounts) {
    const std::string seated = AddHero("hero005");
    const std::string& condition = BattleTeamMgr::SeatCondition(1);
    // Pinned twice: "0" opens the seat so that the hero can be added, and "6,99" then locks it
    // with the hero inside.
    Pin(condition, "0");
    BattleTeamMgr::Instance().addHeroInTeam(3, seated, 1);
    Pin(condition, "6,99");

    Show<TeamLineup>("TeamLineup").Show(3);
    EXPECT_EQ(CountShown("teamItem[1]/lockNode"), 1u);
    EXPECT_EQ(CountShown("teamItem[1]/heroNode"), 0u);
    const int power = CombatPowerCalc::CalcHeroCombatPower(Roster().getHeroInfo(seated), false);
    EXPECT_EQ(TextAt("txtTotal"), LanguageMgr::Format(2403, power));
    // A hero hidden behind the lock can still be taken out of the team.
    EXPECT_TRUE(BattleTeamMgr::Instance().removeHeroInTeam(3, seated));
}

TEST_F(TeamCellsTest, ASeatLockedByALevelNamesOnlyTheLevelUnderItsLock) {
    Pin(BattleTeamMgr::SeatCondition(4), "1,L01-3-2");
    Show<TeamLineup>("TeamLineup").Show(0);
    EXPECT_EQ(CountShown("teamItem[4]/lockNode"), 1u);
    // Of "1,L01-3-2" the tip keeps the 3 and the 2 and leaves out the leading type and the L01.
    EXPECT_EQ(TextAt("teamItem[4]/txtTips"), LanguageMgr::Format("lock.level", 3, 2));
}

} // namespace
} // namespace kestrun
