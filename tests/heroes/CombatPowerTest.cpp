/*
 * Compares combat power with sums worked out by hand. The fixture pins a hero's attack and bonuses
 * and sets the weights of all properties to nothing, so a test that weighs p201 alone knows where
 * each point comes from. Pinned cells reach the calculation through Init, which is why the
 * constructor and Weigh write first and call it last.
 */
#include "heroes/CombatPower.h"

#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroTest.h"
#include "tables/keys/combatPower.h"
#include "tables/keys/heroBdLv.h"
#include "tables/keys/heroLv.h"
#include "tables/keys/playerLv.h"

namespace kestrun {
namespace {

/// A hero of 100 attack: +50% on everything, and +8 on its own weapon. No property weighs anything.
class CombatPowerTest : public HeroTest {
protected:
    CombatPowerTest() {
        Pin(Tables::playerLv().Text("A_5_1", playerLvType::atk), "100");
        Pin(Tables::heroBdLv().Text("A_5_1", heroBdLvType::bdValue), "p217,0,1,1,0");
        Pin(Tables::heroLv().Text("hero005_5_1", heroLvType::panelEft), "p201,0,0,1,0.5;p201,1,1,0,8");
        HeroConfigInfoMgr::Instance().Init();
        for (const auto& row : Tables::combatPower().Rows())
            Weigh(row.Name(), {"0", "0", "1", "0", "0", "0", "0"});
    }

    static void Weigh(const std::string& property, const std::array<const char*, 7>& cells) {
        using enum combatPowerType;
        // The cells given to Weigh follow this order, so in the cases below 2 is overallFixed,
        // 1001 overallPercentage and 3.1 initialFixed.
        const std::array columns{isDivide,          isOwnInitial, isOwnPlayers,     overallFixed,
                                 overallPercentage, initialFixed, initialPercentage};
        for (std::size_t index = 0; index < columns.size(); ++index)
            Pin(Tables::combatPower().Text(property, columns[index]), cells[index]);
        CombatPowerMgr::Instance().Init();
    }
};

TEST_F(CombatPowerTest, WeighsTheValueOrTheAdditionsAndRoundsDown) {
    const SharedHero hero = Roster().getHeroInfo(AddHero("hero005"));
    // The exact sums are 324, 324.8, 516.5 and 525.3. The fraction is cut off the total, not the
    // parts: in the last case 500.5 and 24.8 cut separately would give 524. The final weight, 7,
    // enters none of the sums, since the hero's own weapon adds a fixed 8 and no percentage.
    const struct {
        const char* isDivide;
        const char* isOwnInitial;
        int power;
    } cases[] = {
        {"0", "0", 324}, // (100 + 8) x 1.5 x 2
        {"0", "1", 324}, // 150 x 2 + 8 x 3.1
        {"1", "0", 516}, // 0.5 x 1001 + 8 x 2
        {"1", "1", 525}, // 0.5 x 1001 + 8 x 3.1
    };
    for (const auto& [isDivide, isOwnInitial, power] : cases) {
        Weigh("p201", {isDivide, isOwnInitial, "1", "2", "1001", "3.1", "7"});
        EXPECT_EQ(CombatPowerCalc::CalcHeroCombatPower(hero, false), power) << isDivide << isOwnInitial;
    }
    EXPECT_EQ(CombatPowerCalc::CalcHeroCombatPower(nullptr, true), 0);
}

TEST_F(CombatPowerTest, ACaptainsPropertyCountsOnlyOnTheFirstSeat) {
    // With isOwnPlayers at 0 the property counts for the hero on seat 0 alone. Team 1 has him
    // there and gets (100 + 8) x 1.5 = 162; team 2 has him on seat 1 and gets nothing.
    Weigh("p201", {"0", "0", "0", "1", "0", "0", "0"});
    const std::string id = AddHero("hero005");
    BattleTeamMgr::Instance().addHeroInTeam(1, id, 0);
    BattleTeamMgr::Instance().addHeroInTeam(2, id, 1);
    EXPECT_EQ(CombatPowerCalc::CalcTeamCombatPower(1), 162);
    EXPECT_EQ(CombatPowerCalc::CalcTeamCombatPower(2), 0);
}

} // namespace
} // namespace kestrun
