/*
 * Checks how the tables are loaded, in the background or at once, how faulty files are reported,
 * and how cells and keys are read. Most loading tests put their own text in place of the jump
 * table, load, and then read through `Tables::jump`. The last tests need no app, as they look only
 * at the schemas and the key conversions.
 */
#include "tables/TableMgr.h"

#include "support/AppTest.h"
#include "tables/MaterialsType.h"
#include "tables/keys/jump.h"
#include "tables/keys/materials.h"
#include "tables/keys/playerLv.h"

namespace kestrun {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TableMgrTest : public AppTest {
protected:
    void PutJumps(std::string rows) { Use<Resources>().Put("ConfTable/jump.txt", "any\nheader\n" + rows); }
    void LoadInBackground() {
        TableMgr::Instance().LoadBaseConfig({&app, [this] { ++completions; }}, true);
    }

    int completions = 0;
};

TEST_F(TableMgrTest, CompletesOnceInALaterFrame) {
    EXPECT_THROW(Tables::jump(), std::logic_error);
    LoadInBackground();
    EXPECT_EQ(completions, 0);
    // Once a load has begun the table can be asked for, but it has no rows until a frame has run.
    EXPECT_FALSE(Tables::jump().Contains(jumpKey::A1));
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TableMgr::Instance().fProgress, 1);

    PutJumps("");
    LoadInBackground();
    Step();
    // A second load neither calls back nor reads again: the 6 rows remain although the file is now
    // empty.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tables::jump().Count(), 6);
}

TEST_F(TableMgrTest, ImmediateLoadNeverCallsBack) {
    TableMgr::Instance().LoadBaseConfig({&app, [this] { ++completions; }}, false);
    EXPECT_EQ(Tables::materials().Count(), 104);
    Step();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TableMgr::Instance().fProgress, 0);
}

TEST_F(TableMgrTest, ShortRowStopsTheStartAndIsNamed) {
    PutJumps("a\tb\tc\nd\te\n");
    LoadInBackground();
    Step();
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(TableMgr::Instance().Errors(), ElementsAre(HasSubstr("ConfTable/jump.txt:4: row A11")));
    EXPECT_EQ(TakeFailures().size(), 1u);
    EXPECT_EQ(Tables::jump().Text(jumpKey::A1, jumpType::name), "b");
    EXPECT_THROW(Tables::jump().GetByKey(jumpKey::A11), std::out_of_range);
}

TEST_F(TableMgrTest, MissingFileThrowsFromTheImmediateLoad) {
    app.Provide<Resources>("no such folder");
    EXPECT_THROW(TableMgr::LoadNow(), TableError);
    // Only the first table in load order is reported, so the load stops at the first failure.
    EXPECT_THAT(TableMgr::Instance().Errors(), ElementsAre(HasSubstr("vipLv.txt:1: the file is missing")));
}

TEST_F(TableMgrTest, CellsAreRawTextFoundByPosition) {
    // Keys go by position: the first row is A1 although its cell says A4, and the sixth is A4.
    // Spaces, a carriage return and a surplus cell do no harm, and the text after the last newline
    // makes no row.
    PutJumps("A4\t 7 \tx\r\n\ta;;b\t\textra\n\tk,1;m,2\t\n\t\t\n\t\t\n\tlast\t\nignored");
    TableMgr::LoadNow();
    const auto jumps = Tables::jump();
    EXPECT_EQ(jumps.Text(jumpKey::A1, jumpType::name), " 7 ");
    EXPECT_EQ(jumps.Int("A1", jumpType::name), 7);
    EXPECT_EQ(jumps.GetByKeyAndType("A1", "jumpclass"), "x\r");
    EXPECT_THAT(jumps.GetContentArr("A11", jumpType::name, ';'), ElementsAre("a", "", "b"));
    // Splitting an empty cell gives one empty piece, while `List` gives none.
    EXPECT_THAT(jumps.GetContentArr("A11", jumpType::jumpclass, ';'), ElementsAre(""));
    EXPECT_THAT(jumps.List("A11", jumpType::jumpclass), IsEmpty());
    EXPECT_THAT(jumps.Entries("A12", jumpType::name), ElementsAre(ElementsAre("k", "1"), ElementsAre("m", "2")));
    EXPECT_EQ(jumps.Rows().back().GetKey(), jumpKey::A4);
    EXPECT_EQ(NamedRow(LoadedTable("jump"), "A4").Text("name"), "last");

    EXPECT_THROW(jumps.GetByKey("A5"), std::out_of_range);
    EXPECT_THROW(jumps.GetByKeyAndType("A1", "colour"), std::out_of_range);
    EXPECT_THROW(jumps.Int("A4", jumpType::name), TableError);
    EXPECT_THROW(LoadedTable("jumps"), std::out_of_range);
}

TEST(TableSchemas, LoadInDescendingOrderOfTheirPathsWithFoldersFirst) {
    const std::pair<int, const char*> places[] = {{0, "vipLv"},           {4, "monthCard"},     {9, "L02001_monster"},
                                                  {14, "L01010_monster"}, {63, "L01001_award"}, {64, "map"},
                                                  {69, "firstPay"},       {70, "windowTips"},   {91, "Language"},
                                                  {100, "errorTips"},     {115, "adConfig"}};
    // An assertion that ends the test, since the loop below would otherwise index past the end of
    // a shorter list.
    ASSERT_EQ(TableSchemas().size(), 116u);
    for (const auto& [place, name] : places)
        EXPECT_EQ(TableSchemas()[place].name, name) << place;
}

TEST(TableKeys, ConvertByExactNameOrValue) {
    EXPECT_EQ(ParseKey<materialsKey>(" matLife\r"), materialsKey::matLife);
    EXPECT_EQ(NameOf(playerLvType::and_), "and");
    // Case matters, and the 104 materials have the values 0 to 103, so 104 is the first number out
    // of range.
    for (const char* text : {"matlife", "", "104", "-1"})
        EXPECT_EQ(TryParseKey<materialsKey>(text), std::nullopt) << text;
}

TEST(TableKeys, AMaterialKindIsItsNumberOrItsName) {
    EXPECT_EQ(ParseMaterialsType("4"), MaterialsType::role);
    EXPECT_EQ(ParseMaterialsType("role"), MaterialsType::role);
    EXPECT_EQ(ParseMaterialsType("combatItem"), MaterialsType::combatItem);
    for (const char* text : {"0", "none", "Role", "7"})
        EXPECT_THROW(ParseMaterialsType(text), std::out_of_range) << text;
}

TEST(TableKeys, MaterialsKeepTheValuesThatSavesHold) {
    // The values do not follow from the names, as 9 is `mtl016`, so a key inserted in the middle
    // would shift those after it.
    const std::pair<const char*, const char*> cases[] = {{"6", "mtl006"},  {"9", "mtl016"},   {"17", "matLife"},
                                                         {"33", "mtl615"}, {"37", "bd01001"}, {"70", "hero001"},
                                                         {"103", "bp004"}};
    for (const auto& [value, name] : cases)
        EXPECT_EQ(NameOf(ParseKey<materialsKey>(value)), name);
}

} // namespace
} // namespace kestrun
