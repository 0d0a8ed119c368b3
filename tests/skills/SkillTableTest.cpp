#include "skills/SkillTable.h"

#include "skills/SkillInfoManager.h"
#include "support/AppTest.h"
#include "tables/TableMgr.h"

namespace kestrun {
namespace {

class SkillTableTest : public AppTest {
protected:
    SkillTableTest() { TableMgr::LoadNow(); }
};

TEST_F(SkillTableTest, FilesEachKindOfRowInItsOwnIndex) {
    const SkillTable& table = SkillTable::Instance();
    const SkillCombat& weapon = table.dicSkillIDIn.At("bd01001", 2);
    const SkillCombat& support = table.dicBuffIn.At("bd02001", 1);
    const SkillCombat& charge = table.dicMonsterSkill.At("ms005", 1);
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
    EXPECT_THROW(index.Add(weapon), std::invalid_argument);
}

TEST_F(SkillTableTest, AWeaponsEvolutionsAreItsLevelsAboveTheHighest) {
    const SkillInfoManager& info = SkillInfoManager::Instance();
    EXPECT_TRUE(info.isChangeLv("bd01001", 4));
    EXPECT_THAT(
        info.getChangeSkillInfo("bd01001", 4),
        testing::ElementsAre(&info.getSkillConfigByIdAndLv("bd01001", 5), &info.getSkillConfigByIdAndLv("bd01001", 6)));
    EXPECT_THAT(info.getChangeSkillInfo("bd01001", 6), testing::IsEmpty());
    const auto& ways = SkillTable::Instance().dicBdUnlock.At("bd01001");
    EXPECT_EQ(ways.front().level, 5);
    EXPECT_EQ(ways.back().level, 6);
}

} // namespace
} // namespace kestrun
