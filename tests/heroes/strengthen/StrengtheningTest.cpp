/*
 * Walks one hero through two refused strengthenings and a successful one that must survive a
 * restart, and checks how GetAddingPanel turns two star configurations into gains. Roster, team
 * and held materials are shared managers, so each step builds on the one before it.
 */
#include "heroes/strengthen/Strengthening.h"

#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroTest.h"

namespace kestrun {
namespace {

using StrengtheningTest = HeroTest;
using enum Strengthening::Outcome;

TEST_F(StrengtheningTest, UsesTheFirstIdleUngrownCopyAndKeepsTheLevel) {
    const std::string id = AddHero("hero029"), grown = AddHero("hero029", 2), seated = AddHero("hero029");
    ASSERT_TRUE(BattleTeamMgr::Instance().addHeroInTeam(1, seated, 0));
    Roster().updateHeroInfo(id, 1, 7, 1, 3, 5);
    // Copies are short here too, so the answer shows that the material is checked first.
    EXPECT_EQ(Strengthening::Strengthen(Hero(id)), lacksMaterial);
    Hold("matTuBian", 1000);
    // Neither other copy counts: one has grown and one sits in a team.
    EXPECT_EQ(Strengthening::Strengthen(Hero(id)), lacksCopies);
    EXPECT_EQ(Held("matTuBian"), 1000);

    const std::string used = AddHero("hero029"), spare = AddHero("hero029"), best = AddHero("hero002");
    AddHero("hero004");
    Roster().setCurHeroID(spare);
    EXPECT_EQ(Strengthening::Strengthen(Hero(id)), done);
    Restart();
    EXPECT_THAT(Hero(id), testing::FieldsAre(id, "hero029", 7, 1, 2, 1, 0));
    EXPECT_FALSE(Roster().getHeroInfo(used));
    EXPECT_TRUE(Roster().getHeroInfo(grown) && Roster().getHeroInfo(spare));
    EXPECT_EQ(Roster().getCurHeroID(), best);
}

TEST_F(StrengtheningTest, AGainIsDescribedByWhatTheHeroHasSoFar) {
    const HeroInfo& hero = Hero(AddHero("hero029"));
    Pin(hero.Config().panelEft, "p201,0,0,1,0.1");
    Pin(hero.NextStarConfig().panelEft, "p201,0,0,1,0.05;p201,0,0,0,4");
    Pin(hero.NextStarConfig().lifeSkill, "");
    const auto gains = Strengthening::GetAddingPanel(hero.Config(), hero.NextStarConfig());
    ASSERT_EQ(gains.size(), 2u);
    // The rate matches the 0.1 already there and carries it as its base; the fixed 4 finds no
    // counterpart, so its base is 0.
    EXPECT_EQ(std::pair(gains[0].addnum, gains[0].Bean.num), std::pair(0.05f, 0.1f));
    EXPECT_EQ(std::pair(gains[1].addnum, gains[1].Bean.num), std::pair(4.0f, 0.0f));
}

} // namespace
} // namespace kestrun
