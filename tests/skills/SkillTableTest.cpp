/*
 * Checks how SkillTable turns table rows into SkillCombat records and files them in indexes, by id
 * and level or by row key, and how SkillInfoManager finds a weapon's evolutions. The second half
 * overwrites cells before the tables are loaded, to show how empty cells, fractions and wrong
 * forms are read.
 */
#include "skills/SkillTable.h"

#include "skills/SkillInfoManager.h"
#include "support/AppTest.h"
#include "support/TableCells.h"
#include "tables/TableMgr.h"

namespace kestrun {
namespace {

class SkillTableTest : public AppTest {
protected:
    // SkillTable reads the loaded tables, so they have to be there before a test asks for its
    // instance.
    SkillTableTest() { TableMgr::LoadNow(); }
};

TEST_F(SkillTableTest, FilesEachKindOfRowInItsOwnIndex) {
    const SkillTable& table = SkillTable::Instance();
    const SkillCombat& weapon = table.dicSkillIDIn.At("bd01001", 2);
    const SkillCombat& support = table.dicBuffIn.At("bd02001", 1);
    const SkillCombat& charge = table.dicMonsterSkill.At("ms005", 1);
    // Compares addresses: both indexes must lead to the same record, not to equal copies.
    for (const SkillCombat* record : {&weapon, &support, &charge})
        EXPECT_EQ(table.dicAllSkillIn.Find(record->skillId, record->level), record);
    EXPECT_FALSE(table.dicSkillIDIn.Contains("bd02001"));
    EXPECT_EQ(table.dicOut.At("A2"), &weapon);
    EXPECT_EQ(table.dicOut.At("B1"), &support);
    EXPECT_EQ(weapon.growth, &table.dicSkillIDOut.At("bd01001", 2));

    EXPECT_EQ(weapon.imgScale, 1) << "an empty cell";
    EXPECT_EQ(support.imgScale, 0) << "no such column";
    EXPECT_GT(charge.perCD, 0) << "read from preCD";
    EXPECT_TRUE(weapon.acceptedProperties.all());
    EXPECT_TRUE(charge.acceptedProperties.none());

    EXPECT_THROW(table.dicAllSkillIn.At("bd01001", 7), std::out_of_range);
    SkillIndex index;
    index.Add(weapon);
    // The same id and level cannot be filed twice.
    EXPECT_THROW(index.Add(weapon), std::invalid_argument);
}

TEST_F(SkillTableTest, AWeaponsEvolutionsAreItsLevelsAboveTheHighest) {
    const SkillInfoManager& info = SkillInfoManager::Instance();
    // Level 4 is the highest ordinary level, so 5 and 6 are the two evolutions; from 6 there is
    // nothing further.
    EXPECT_TRUE(info.isChangeLv("bd01001", 4));
    EXPECT_THAT(
        info.getChangeSkillInfo("bd01001", 4),
        testing::ElementsAre(&info.getSkillConfigByIdAndLv("bd01001", 5), &info.getSkillConfigByIdAndLv("bd01001", 6)));
    EXPECT_THAT(info.getChangeSkillInfo("bd01001", 6), testing::IsEmpty());
    const auto& ways = SkillTable::Instance().dicBdUnlock.At("bd01001");
    EXPECT_EQ(ways.front().level, 5);
    EXPECT_EQ(ways.back().level, 6);
}

using SkillCellsTest = AppTest;

TEST_F(SkillCellsTest, NumbersAreReadInTheirColumnsForms) {
    // Row 0 is A1 and row 1 is A2. The cells have to be changed before LoadNow reads them.
    Overwrite("bdCombat", 0, "basAtk", "3");
    Overwrite("bdCombat", 0, "bulletGap", "2.5");
    Overwrite("bdCombat", 0, "harmRge", "");
    Overwrite("bdCombat", 0, "imgScale", "");
    Overwrite("bdCombat", 1, "harmRge", "1.2");
    TableMgr::LoadNow();
    // A table of its own, so the changed cells are read by this Init and not missed by an instance
    // filled earlier.
    SkillTable table;
    table.Init();
    const SkillCombat& weapon = *table.dicOut.At("A1");
    EXPECT_EQ(weapon.basAtk, 3.f);
    EXPECT_EQ(weapon.bulletGap, 2.5f);
    EXPECT_EQ(weapon.imgScale, 1.f);
    EXPECT_FALSE(weapon.isScaled) << "an empty harmRge gives the skill its plain size";
    EXPECT_TRUE(table.dicOut.At("A2")->isScaled);
    EXPECT_EQ(table.dicOut.At("A2")->harmRge, 1.2f);
}

struct WholeNumberCell {
    const char *table, *column;
};

class WholeNumberCellTest : public SkillCellsTest, public testing::WithParamInterface<WholeNumberCell> {};

TEST_P(WholeNumberCellTest, RefusesAFraction) {
    Overwrite(GetParam().table, 0, GetParam().column, "2.5");
    TableMgr::LoadNow();
    // Loading still accepts the text; the fraction is refused when SkillTable reads the cell as a
    // number.
    EXPECT_THROW(SkillTable().Init(), TableError);
}

// The form depends on the table as well as the column: bulletGap takes 2.5 in bdCombat, as tested
// above, but not in bdGrow.
INSTANTIATE_TEST_SUITE_P(Each, WholeNumberCellTest,
                         testing::Values(WholeNumberCell{"bdCombat", "basAtk"}, WholeNumberCell{"bdGrow", "bulletGap"},
                                         WholeNumberCell{"monsterSkill", "basAtk"}));

} // namespace
} // namespace kestrun
