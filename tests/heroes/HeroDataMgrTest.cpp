/*
 * Checks the roster of heroes: its saved text, its ids, the kinds it remembers and which heroes it
 * agrees to part with. Seats and patrols belong to other managers, so the tests set those up as
 * well and then ask the roster to remove or count. Hero gives a reference to the live record, so a
 * field set through it counts at once, without any call to the roster.
 */
#include "frame/LanguageMgr.h"
#include "frame/save/SaveMgr.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroTest.h"
#include "progression/patrol/PatrolMgr.h"

namespace kestrun {
namespace {

using HeroDataMgrTest = HeroTest;

TEST_F(HeroDataMgrTest, ReadsAndWritesTheSavedForm) {
    const std::string saved =
        R"({"target":[{"id":"7","heroId":"hero005","level":3,"quality":5,"star":2,"bdLevel":4,"bdExp":9}]})";
    SaveMgr::SetString("heroInfos", saved);
    Roster().Init();
    Roster().setCurHeroID("7");
    // The key joins kind, quality and star; the level 3 and the piece's level 4 have no part in
    // it.
    EXPECT_EQ(Roster().getCurUseHeroKeyId(), "hero005_5_2");

    // With the key gone, the text compared below must have been written by the update. It matches
    // the original to the letter, so the order of the members counts too.
    SaveMgr::DeleteKey("heroInfos");
    EXPECT_TRUE(Roster().updateHeroInfo(Hero("7")));
    EXPECT_EQ(SaveMgr::GetString("heroInfos"), saved);
    EXPECT_FALSE(Roster().updateHeroInfo("8", 1, 1, 1, 1, 0));
}

TEST_F(HeroDataMgrTest, AKindStaysKnownAfterItsLastHeroIsGone) {
    EXPECT_FALSE(Roster().isHave("hero005"));
    const std::string first = AddHero("hero005"), second = AddHero("hero005");
    EXPECT_NE(first, second);
    // The shared pointer keeps the record readable after the roster has let the hero go.
    const SharedHero held = Roster().getHeroInfo(first);
    EXPECT_TRUE(Roster().removeHero(first));
    EXPECT_FALSE(Roster().removeHero(first));
    EXPECT_TRUE(Roster().removeHero(second));
    EXPECT_EQ(held->heroId, "hero005");

    Restart();
    EXPECT_THAT(Roster().getHeroListByHeroId("hero005"), testing::IsEmpty());
    // The kind is remembered apart from the heroes, and once only, although two of them were
    // added.
    EXPECT_EQ(std::ranges::count(Roster().getUnlockHero(), "hero005"), 1);
}

TEST_F(HeroDataMgrTest, IdsStayUniqueWhenARunRepeatsTheClockAndTheSeed) {
    std::set<std::string> ids;
    // A restart repeats the clock and the seed, so an id drawn from these alone would come up
    // again. Fifteen heroes are added over three rounds, and insert reports the first repeated id.
    for (int round = 0; round < 3; ++round) {
        for (int copy = 0; copy < 5; ++copy)
            EXPECT_TRUE(ids.insert(AddHero("hero005")).second);
        Restart();
    }
}

TEST_F(HeroDataMgrTest, StartingHeroesAreSeatedAndAtMostThreePatrol) {
    const std::string captain = Roster().heroInfos().front()->id;
    EXPECT_EQ(BattleTeamMgr::Instance().getFirstHeroId(0), captain);
    EXPECT_EQ(Hero(captain).GetUseString(), LanguageMgr::GetValue(1073));
    // A seated hero cannot be removed, and neither can one on patrol, as tried below.
    EXPECT_FALSE(Roster().removeHero(captain));

    // Clears the patrol so that the heroes added next find all places free.
    PatrolMgr::Instance().updatePatrolHeroIds("");
    std::vector<std::string> ids;
    for (const char* kind : {"hero002", "hero004", "hero005", "hero008"}) {
        Roster().addHero(kind, 5, 1, 1, false, true);
        // New heroes go to the end of the roster, so the last one is the hero just added.
        ids.push_back(Roster().heroInfos().back()->id);
    }
    // The first three took the places in the order of adding; the fourth found none and stays
    // without a use.
    EXPECT_EQ(PatrolMgr::Instance().patrolHeroIds, Join({ids[0], ids[1], ids[2]}, ","));
    EXPECT_EQ(Hero(ids[0]).GetUseString(), LanguageMgr::GetValue(376));
    EXPECT_FALSE(Roster().removeHero(ids[0]));
    EXPECT_EQ(Hero(ids[3]).GetUseString(), "");
}

TEST_F(HeroDataMgrTest, OnlyIdleUngrownCopiesAreConsumed) {
    const std::string target = AddHero("hero005"), seated = AddHero("hero005"), grown = AddHero("hero005");
    BattleTeamMgr::Instance().addHeroInTeam(1, seated, 0);
    // A single point of piece experience is enough to stop a copy from counting as initial.
    Hero(grown).bdExp = 1;
    AddHero("hero005");
    AddHero("hero005");
    // Of the five copies the target is left out and the grown one does not qualify, which leaves
    // 3. The seated one is in use, so 2 are idle.
    EXPECT_EQ(Roster().getInitialHeroNumByHeroId("hero005", target), 3);
    EXPECT_EQ(Roster().getUnUsedInitialHeroNumByHeroId("hero005", target), 2);

    // Asking for more than the 2 idle copies removes none at all, rather than those that could be
    // had.
    EXPECT_FALSE(Roster().removeInitialHeroByHeroId("hero005", 3, target));
    EXPECT_EQ(Roster().getHeroListByHeroId("hero005").size(), 5u);
    EXPECT_TRUE(Roster().removeInitialHeroByHeroId("hero005", 2, target));
    std::vector<std::string> left;
    for (const SharedHero& hero : Roster().getHeroListByHeroId("hero005"))
        left.push_back(hero->id);
    EXPECT_THAT(left, testing::ElementsAre(target, seated, grown));
}

} // namespace
} // namespace kestrun
