/*
 * Checks what levels, stars and piece experience cost, where they stop and what a reset gives
 * back. The fixture pins round costs so that the totals can be worked out by hand, and the tests
 * act through rules on one hero, id. Many of them call Roster().Init() or Restart before
 * comparing, so that a change made in memory but not saved would show. Listener counts the events
 * that a change sends out.
 */
#include "heroes/UpgradeMgr.h"

#include "frame/events/GlobalEvent.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroEvents.h"
#include "heroes/HeroTest.h"
#include "heroes/HeroTexts.h"
#include "heroes/config/HeroBdLvConfigMgr.h"
#include "tables/keys/cardExp.h"
#include "tables/keys/heroBdLv.h"
#include "tables/keys/heroResl.h"
#include "tables/keys/playerLv.h"

namespace kestrun {
namespace {

// Counts events from its construction on, so it is created after the preparations that are not
// meant to count.
struct Listener : Object {
    explicit Listener(EMUpgradeHeroChange event) { GlobalEvent::AddEvent(event, {this, &Listener::Hear}); }
    void Hear() { ++heard; }
    int heard = 0;
};

/// At its first star a hero of quality 4 rises to level 4, for 100, 200 and 300 gold and a cell each; its piece rises
/// to level 4, for 100, 200 and 300 experience.
class UpgradeMgrTest : public HeroTest {
protected:
    // The members below are initialised before this body runs, so the hero is already in the
    // roster when the cells are pinned.
    UpgradeMgrTest() {
        for (int level = 1; level <= 3; ++level) {
            const std::string key = GradeKey(4, level), amount = std::to_string(100 * level);
            Pin(Tables::playerLv().Text(key, playerLvType::needMtl), "matCoin," + amount + ";matJinHua,1");
            Pin(Tables::heroBdLv().Text(key, heroBdLvType::needExp), amount);
        }
        const auto grade = Tables::heroResl().GetByKey("A_4_1");
        Pin(grade.Text(heroReslType::maxLv), "4");
        Pin(grade.Text(heroReslType::bdMaxLv), "4");
        Pin(grade.Text(heroReslType::expendCard), "4,1,2");
        Pin(grade.Text(heroReslType::expend), "matTuBian,40");
        const auto food = Tables::cardExp().GetByKey("A_4_1");
        Pin(food.Text(cardExpType::exp), "75");
        Pin(food.Text(cardExpType::sameColor), "0.5");
        Pin(food.Text(cardExpType::lvAdd), "0.8");
        // Both managers read the tables here, so the pins have to come first.
        HeroResMgr::Instance().Init();
        HeroBdLvConfigMgr::Instance().Init();
        Hold("matJinHua", 10);
    }

    UpgradeMgr& rules = UpgradeMgr::Instance();
    const std::string id = AddHero("hero003");
};

TEST_F(UpgradeMgrTest, FindsTheHighestLevelThatCanBePaidFor) {
    // The costs add up to 100, 300 and 600. With 599 the third step falls one short and the level
    // stays at 3; 9999 still gives 4, as that is the cap.
    for (const auto& [gold, level] : {std::pair{99, 1}, {100, 2}, {599, 3}, {600, 4}, {9999, 4}}) {
        Hold("matCoin", gold);
        EXPECT_EQ(rules.getMaxUpgradeLevel(4, 1, 1), level) << gold;
        EXPECT_EQ(rules.canUpgrade(id), level > 1) << gold;
    }
    EXPECT_FALSE(rules.canUpgrade(4, 1, 4));
    EXPECT_FALSE(rules.canUpgrade("stranger"));
}

TEST_F(UpgradeMgrTest, LevelsArePaidForStopAtTheCapAndAreRefundedByAReset) {
    Listener changes(EMUpgradeHeroChange::upadteHeroInfo);
    Hold("matCoin", 1000);
    // Paying and rising are separate here: costItem takes the first 100 and addLevel with one
    // argument takes nothing. Given a target level, addLevel pays for itself, 200 + 300 for levels
    // 3 and 4. That leaves 400 of 1000 gold and 7 of 10 cells.
    rules.costItem(4, 1);
    EXPECT_TRUE(rules.addLevel(id));
    EXPECT_TRUE(rules.addLevel(id, 4));
    // Refused at the cap, and without an event, so the listener stays at 2.
    EXPECT_FALSE(rules.addLevel(id));
    EXPECT_EQ(changes.heard, 2);
    EXPECT_EQ(Held("matCoin"), 400);
    EXPECT_EQ(Held("matJinHua"), 7);
    Roster().Init();
    EXPECT_EQ(Hero(id).level, 4);

    Hero(id).bdLevel = 2;
    // The reset returns all 600 gold and 3 cells, including what was paid through costItem. The
    // piece's level is not part of it and stays at 2.
    rules.resetHero(Hero(id));
    Restart();
    EXPECT_EQ(Hero(id).level, 1);
    EXPECT_EQ(Hero(id).bdLevel, 2);
    EXPECT_EQ(Held("matCoin"), 1000);
    EXPECT_EQ(Held("matJinHua"), 10);
}

TEST_F(UpgradeMgrTest, LevelsThatCannotBePaidForAreNotGiven) {
    // Level 3 costs 100 + 200, one more than is held. Level 2 would be affordable, but the call
    // gives the whole target or nothing.
    Hold("matCoin", 299);
    EXPECT_FALSE(rules.addLevel(id, 3));
    EXPECT_EQ(Hero(id).level, 1);
    EXPECT_EQ(Held("matCoin"), 299);
}

TEST_F(UpgradeMgrTest, AStarNeedsMaterialsAndIdleCopiesAndEndsOneAboveMaxStar) {
    Hold("matTuBian", 40);
    AddHero("hero003");
    BattleTeamMgr::Instance().addHeroInTeam(1, AddHero("hero003"), 0);
    // Two idle copies besides the hero are needed. There are two at this point, but one is seated;
    // the copy added next makes up for it. After that, 39 of the 40 materials are too few again.
    EXPECT_FALSE(rules.isEnoughUpstage(id, false));
    AddHero("hero003");
    EXPECT_TRUE(rules.isEnoughUpstage(id, false));
    Hold("matTuBian", 39);
    EXPECT_FALSE(rules.isEnoughUpstage(id, false));

    Listener changes(EMUpgradeHeroChange::updateHeroList);
    // Runs until addStar refuses. Each star gained sends one event, so a hero that began at star 1
    // has caused one fewer than its final star.
    while (rules.addStar(id)) {
    }
    Roster().Init();
    EXPECT_EQ(Hero(id).star, rules.getMaxStar(4, 1) + 1);
    EXPECT_EQ(changes.heard, Hero(id).star - 1);
    EXPECT_FALSE(rules.isEnoughUpstage(id, false));
}

TEST_F(UpgradeMgrTest, FeedingValuesTheSameWeaponAndWhatWasInvested) {
    const std::string twin = AddHero("hero003"), other = AddHero("hero007"), trained = AddHero("hero007");
    // The trained hero's piece stands at level 3 with 11 experience, so 100 + 200 + 11 have gone
    // into it.
    Roster().updateHeroInfo(trained, 4, 1, 1, 3, 11);
    EXPECT_EQ(rules.getAddExp(other, id), 75);
    // A different kind yields the plain 75. The twin gets half as much again, 112.5, and the third
    // sum is 323.8; both are cut to whole points.
    EXPECT_EQ(rules.getAddExp(twin, id), 112);
    EXPECT_EQ(rules.getAddExp(trained, id), 323); // 75 + 0.8 x (100 + 200 + 11)
    // One unknown id makes the whole list worth 0, and addBdExp likewise refuses such a list
    // without using up the twin.
    EXPECT_EQ(rules.getAddExp(twin + ",stranger", id), 0);

    EXPECT_FALSE(rules.addBdExp({twin, "stranger"}, id));
    // 112 + 323 = 435 points. Levels 2 and 3 take 100 and 200 of them and 135 remain, so 300 - 135
    // = 165 are missing for level 4.
    EXPECT_TRUE(rules.addBdExp({twin, trained}, id));
    Roster().Init();
    EXPECT_FALSE(Roster().getHeroInfo(twin));
    EXPECT_EQ(Hero(id).bdLevel, 3);
    EXPECT_EQ(Hero(id).bdExp, 135);
    EXPECT_EQ(rules.getTotalNeedExp(4, 1, 3, 135), 165);

    EXPECT_EQ(rules.getFinalLevelAndExp(Hero(id), 165), (UpgradeMgr::LevelAndExp{4, 0}));
    // One point more than the cap needs turns the experience into the marker noFurtherLevel, while
    // an exact hit gives 0.
    EXPECT_EQ(rules.getFinalLevelAndExp(Hero(id), 166), (UpgradeMgr::LevelAndExp{4, UpgradeMgr::noFurtherLevel}));
    // These add 75 + 112 = 187, more than the 165 missing. The hero itself ends with 0 experience;
    // neither the surplus nor the marker is kept.
    EXPECT_TRUE(rules.addBdExp({other, AddHero("hero003")}, id));
    EXPECT_EQ(Hero(id).bdLevel, 4);
    EXPECT_EQ(Hero(id).bdExp, 0);
    EXPECT_EQ(rules.getTotalNeedExp(4, 1, 4, 0), UpgradeMgr::noFurtherLevel);
}

TEST_F(UpgradeMgrTest, PieceBonusesMergeOnlyWhereAllFlagsAgree) {
    // Levels 1 and 3 carry the same flags and merge to 5 + 7 = 12. Level 2 differs in one flag, so
    // its 20 stays a separate entry, listed after the one that appeared first.
    Pin(Tables::heroBdLv().Text("A_4_1", heroBdLvType::bdValue), "p201,0,1,0,5");
    Pin(Tables::heroBdLv().Text("A_4_2", heroBdLvType::bdValue), "p201,1,1,0,20");
    Pin(Tables::heroBdLv().Text("A_4_3", heroBdLvType::bdValue), "p201,0,1,0,7");
    EXPECT_THAT(rules.getBdPanelEft(4, 1, 3),
                testing::ElementsAre(testing::Field(&panelEftBean::num, 12), testing::Field(&panelEftBean::num, 20)));
}

TEST_F(UpgradeMgrTest, ALevelCaptionThatIsNoTextIdShowsAsMissing) {
    // The cell normally holds the number of a text. It is taken by reference, so that Pin can
    // overwrite the table's own cell.
    const std::string& caption = Tables::playerLv().Text(GradeKey(4, 1), playerLvType::levelName);
    EXPECT_EQ(HeroLevelName(Hero(id)), LanguageMgr::Format(ParseInt(caption), 1));
    // The new caption would do as a pattern but is no number, so it is not used directly and the
    // marker for a missing text appears.
    Pin(caption, "Lv.{0}");
    EXPECT_EQ(HeroLevelName(Hero(id)), "####none###");
}

} // namespace
} // namespace kestrun
