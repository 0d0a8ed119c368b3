/*
 * Checks that level tables split into sets answer like one table for each kind. A key tells which
 * set holds its row, so the tests look up single rows, whole sets and the rows of one level, and
 * expect an exception for keys and columns that are not there. The last two compare the columns of
 * the sets and work out from the wave and gem figures how long the levels last and how many
 * choices they offer.
 */
#include "levels/LevelTables.h"

#include "support/AppTest.h"
#include "tables/TableMgr.h"
#include "tables/keys/powerLv.h"

namespace kestrun {
namespace {

using testing::ElementsAre;

class LevelTablesTest : public AppTest {
protected:
    LevelTablesTest() { TableMgr::LoadNow(); }
};

TEST_F(LevelTablesTest, FindsARowInTheSetOfItsKey) {
    EXPECT_EQ(Tables::level().Int(MakeLevelId(10, 2), levelType::chapterId), 10);
    EXPECT_EQ(Tables::level().GetByKeyAndType("L01003004", "difficultyId"), "4");
    EXPECT_EQ(Tables::award().Text("L01003002", awardType::levelId), "L01003002");
    EXPECT_EQ(Tables::levelDrop().Text("L02001002", levelDropType::levelId), "L02001002");
    EXPECT_EQ(Tables::monster().Text(MakeMonsterKey("L01001005", "b0005", 900), monsterType::monsterId), "b0005");
}

TEST_F(LevelTablesTest, GivesAWholeSetOrOneLevelInFileOrder) {
    const auto lots = Tables::lotNum().GetDDataObj("L01005003");
    // Asking by a level id still gives the whole set: 160 rows, 32 for each of five levels. The
    // third level therefore starts after 2 * 32 = 64 rows, at A65.
    ASSERT_EQ(lots.size(), 160u);
    EXPECT_EQ(lots.back().Name(), "A160");
    const auto own = Tables::lotNum().RowsOfLevel("L01005003");
    ASSERT_EQ(own.size(), 32u);
    EXPECT_EQ(own.front().Name(), "A65");
    // Level id, monster key and chapter all lead to the same set, which starts with the first
    // level whichever one was asked for.
    for (const auto& monsters : {Tables::monster().GetDDataObjByLevelId("L01001004"),
                                 Tables::monster().GetDDataObjByMonsterKey("L01001005_b0005_900"),
                                 Tables::monster().GetDDataObjByChapter("L01001")}) {
        ASSERT_EQ(monsters.size(), 235u);
        EXPECT_EQ(monsters.front().Name(), "L01001001_s0001_1");
    }
}

TEST_F(LevelTablesTest, ThrowsForWhatIsNotThere) {
    // Covers keys that are too short, a chapter without a level, a wrong case, and numbers just
    // past the last level, chapter and group.
    for (const char* id : {"", "L0", "L01001", "l01001001", "L01001006", "L01011001", "L03001001"})
        EXPECT_ANY_THROW(Tables::level().GetByKey(id)) << id;
    EXPECT_ANY_THROW(Tables::monster().GetByKey("L01001001"));
    EXPECT_ANY_THROW(Tables::level().GetByKeyAndType("L01001001", "lvname"));
    // The set of L01009 has this column and the set of L01008 lacks it, so the same read works for
    // one and throws for the other.
    EXPECT_NO_THROW(Tables::level().Text("L01009001", levelType::end));
    EXPECT_ANY_THROW(Tables::level().Text("L01008001", levelType::end));
}

TEST_F(LevelTablesTest, EverySetsColumnsLeadTheFacadesColumns) {
    // The facades read every set by the numbers of one set's columns, so a column out of step reads another's cells.
    for (const std::string kind : {"award", "level", "levelDrop", "lotNum", "monster"}) {
        const NameList& facade = LevelSetTable("L01009", kind).Schema().columns;
        int sets = 0;
        for (const TableSchema& schema : TableSchemas()) {
            // A set's name is six characters, an underscore and the kind, so "L01009_award" has 7
            // + 5 = 12.
            if (schema.name.size() != 7 + kind.size() || !schema.name.ends_with("_" + kind))
                continue;
            ++sets;
            // Stops here if a set has more columns, since the loop would ask the facade for names
            // past its end.
            ASSERT_LE(schema.columns.Count(), facade.Count()) << schema.name;
            for (int column = 0; column < schema.columns.Count(); ++column)
                EXPECT_EQ(schema.columns.Name(column), facade.Name(column)) << schema.name;
        }
        // Also catches a name test that matches nothing, with which the loop would pass unseen.
        EXPECT_EQ(sets, 11) << kind;
    }
}

TEST_F(LevelTablesTest, EveryLevelLastsAFewMinutesAndOffersEnoughChoices) {
    constexpr int fewestChoices = 15;
    float neededExperience = 0;
    for (int level = 0; level < fewestChoices; ++level)
        neededExperience += Tables::powerLv().Float(static_cast<powerLvKey>(level), powerLvType::powerNum);

    for (int chapter = 1; chapter <= 10; ++chapter) {
        for (const auto& level : Tables::level().GetDDataObjByChapter(MakeLevelSet(chapter))) {
            EXPECT_GT(level.Float(levelType::progress) / 2, neededExperience) << "with half the gems left lying";
            // A team that keeps up meets half of each wave's cap.
            float minutes = 0;
            for (const auto& wave : Tables::lotNum().RowsOfLevel(level.Name())) {
                using enum lotNumType;
                // A wave without a cap adds no time. With a cap of 40, a gap of 2, 5 monsters and
                // a frequency of 2, the wave adds 20 / 10 / 2 = 1 minute.
                if (!wave.Text(lotMax).empty())
                    minutes += wave.Float(lotMax) / 2 / (wave.Float(angleGap) * wave.Float(monsterNum)) /
                               wave.Float(frequency);
            }
            EXPECT_THAT(minutes, testing::AllOf(testing::Gt(3), testing::Lt(6))) << level.Name();
        }
    }
}

} // namespace
} // namespace kestrun
