/*
 * Checks when pieces are unlocked and how an unmet condition is put into words. A condition is a
 * list of clauses separated by semicolons, each a kind and mostly an argument after a comma, and
 * all of them have to hold. The list of unlocked pieces grows as heroes join and levels are
 * passed, and Init builds it anew.
 */
#include "skills/pieces/BdUnlockMgr.h"

#include "frame/LanguageMgr.h"
#include "frame/save/SaveMgr.h"
#include "heroes/HeroTest.h"
#include "tables/keys/bdUnlock.h"

namespace kestrun {
namespace {

class BdUnlockMgrTest : public HeroTest {
protected:
    static BdUnlockMgr& Unlocks() { return BdUnlockMgr::Instance(); }
};

TEST_F(BdUnlockMgrTest, AConditionIsExplainedByItsFirstFailingClause) {
    PassUpTo(1, 3);
    // An empty text goes with a condition that is met. In the last case 2,1 holds, so 6,3 is
    // explained, and 4,0 is not mentioned although it fails as well.
    const std::pair<const char*, std::string> cases[] = {
        {"0", ""},
        {"", ""},
        {"3", ""},
        {"7,1", ""},
        {" 2,99", ""},
        {"2,1;6,1;", ""},
        {"1,L01-1-3", ""},
        {"1,L01-1-4", LanguageMgr::Format(460, 1, 4)},
        {"1,L02-1-1", LanguageMgr::Format(460, 1, 1)},
        {"2,2", LanguageMgr::Format(952, 2)},
        {"4", LanguageMgr::GetValue(1045)},
        {"5,0", LanguageMgr::GetValue(1046)},
        {"2,1;6,3;4,0", LanguageMgr::Format(1047, 3)},
    };
    for (const auto& [condition, missing] : cases) {
        EXPECT_EQ(Unlocks().canUnlock(condition), missing.empty()) << condition;
        EXPECT_EQ(Unlocks().getUnlockDescStr(condition), missing) << condition;
    }

    // The two cards are separate: this one meets kind 5 and not kind 4.
    VipMgr::Instance().AddMonthCard(VipCardType::Super_new);
    EXPECT_TRUE(Unlocks().canUnlock("5,0"));
    EXPECT_FALSE(Unlocks().canUnlock("4,0"));
    VipMgr::Instance().AddMonthCard(VipCardType::Normal);
    EXPECT_TRUE(Unlocks().canUnlock("4,0"));
}

TEST_F(BdUnlockMgrTest, BesideALockALevelIsNamedAloneAndOtherClausesInFull) {
    PassUpTo(1, 3);
    const std::pair<const char*, std::string> cases[] = {
        {"1,L01-1-3", ""},
        {"2,1;1,L01-2-5", LanguageMgr::Format("lock.level", 2, 5)},
        {"1,L01-1-3;2,99", LanguageMgr::Format(952, 99)},
        {"4", LanguageMgr::GetValue(1045)},
    };
    for (const auto& [condition, caption] : cases)
        EXPECT_EQ(Unlocks().getLockCaption(condition), caption) << condition;
}

TEST_F(BdUnlockMgrTest, PiecesComeWithLevelsAndHeroesAndNotWithAnotherSave) {
    const std::string ofHero = HeroConfigInfoMgr::Instance().getHeroConfigInfosByHeroId("hero005")->front().initialBd;
    // Ties one piece to a level and shuts the rest behind a clause that stays unmet, so that
    // nothing else can open.
    for (const auto& row : Tables::bdUnlock().Rows())
        Pin(row.Text(bdUnlockType::unlock), row.Text(bdUnlockType::bdId) == "bd02001" ? "1,L01-1-1" : "6,99");
    Unlocks().Init();
    std::vector<std::string> expected = Unlocks().getUnlockBds();
    EXPECT_FALSE(Unlocks().isUnlock(ofHero));

    AddHero("hero005");
    // A second copy of the hero must not list its piece twice.
    AddHero("hero005");
    PassUpTo(1, 2);
    expected.insert(expected.end(), {ofHero, "bd02001"});
    EXPECT_EQ(Unlocks().getUnlockBds(), expected);

    // Without the saved heroes their pieces are gone, while the piece of the level already passed
    // remains.
    SaveMgr::DeleteKey("unlockHeros");
    Roster().Init();
    Unlocks().Init();
    EXPECT_THAT(Unlocks().getUnlockBds(), testing::ElementsAre("bd02001"));
}

} // namespace
} // namespace kestrun
