/*
 * Checks who may sit in which team and how the teams are saved. One test pins the seats'
 * conditions so that the rules do not hang on the tables; the other writes the saved text by hand
 * and calls Init, without which the manager would go on with the teams it already holds.
 */
#include "heroes/BattleTeamMgr.h"

#include "frame/save/SaveMgr.h"
#include "heroes/HeroTest.h"

namespace kestrun {
namespace {

class BattleTeamMgrTest : public HeroTest {
protected:
    static BattleTeamMgr& Teams() { return BattleTeamMgr::Instance(); }
};

TEST_F(BattleTeamMgrTest, SeatsOneHeroOfAKindOnUnlockedSeats) {
    // Seat 4 gets a condition the player does not meet; the others are open from the start.
    for (int seat = 0; seat < BattleTeamMgr::seatCount; ++seat)
        Pin(BattleTeamMgr::SeatCondition(seat), seat == 4 ? "6,99" : "0");
    EXPECT_TRUE(Teams().isCapEmpty(1));
    EXPECT_EQ(Teams().getEmptySit(1), 0);

    const std::string captain = AddHero("hero002");
    EXPECT_TRUE(Teams().addHeroInTeam(1, captain, 0));
    // The refusals in turn: the same hero twice in a team, a second hero of the same kind, an id
    // the roster does not know, and a locked seat. Another team may still take the captain.
    EXPECT_FALSE(Teams().addHeroInTeam(1, captain, 1));
    EXPECT_FALSE(Teams().addHeroInTeam(1, AddHero("hero002"), 1));
    EXPECT_FALSE(Teams().addHeroInTeam(1, "stranger", 1));
    EXPECT_FALSE(Teams().addHeroInTeam(1, AddHero("hero003"), 4));
    EXPECT_TRUE(Teams().addHeroInTeam(2, captain, 0));

    Teams().addHeroInTeam(1, AddHero("hero003"), 3);
    Teams().addHeroInTeam(1, AddHero("hero004"), 1);
    // Seats 0, 1 and 3 are taken, so 2 is the first free one. Once it is filled only the locked
    // seat 4 is left, and that does not count as empty.
    EXPECT_EQ(Teams().getEmptySit(1), 2);
    Teams().addHeroInTeam(1, AddHero("hero005"), 2);
    EXPECT_EQ(Teams().getEmptySit(1), BattleTeamMgr::noSeat);

    // The captain leaves team 1 alone: its first seat is empty while three others stay filled, and
    // team 2 still holds him.
    EXPECT_TRUE(Teams().removeHeroInTeam(1, captain));
    EXPECT_TRUE(Teams().isCapEmpty(1));
    EXPECT_EQ(Teams().getTeamList(1).size(), 3u);
    EXPECT_TRUE(Teams().isInBattleTeam(captain));
}

TEST_F(BattleTeamMgrTest, TeamsAndTheOneInUseSurviveARestart) {
    SaveMgr::SetString("BattleTeam", R"({"target":[{"index":1,"id":"gone","teamIndex":2}]})");
    Teams().Init();
    const std::string id = AddHero("hero005");
    EXPECT_TRUE(Teams().addHeroInTeam(2, id, 0));
    Teams().setCurUseTeam(2);
    EXPECT_EQ(SaveMgr::GetString("BattleTeam"),
              R"({"target":[{"index":1,"id":"gone","teamIndex":2},{"index":0,"id":")" + id + R"(","teamIndex":2}]})");

    Restart();
    EXPECT_EQ(Teams().getCurUseTeamList().size(), 2u);
    // The first hero is found by seat index 0, not by place in the list, where the seat with index
    // 1 comes first.
    EXPECT_EQ(Teams().getFirstHeroId(2), id);
    EXPECT_EQ(Teams().getFirstHeroId(0), "");
}

} // namespace
} // namespace kestrun
