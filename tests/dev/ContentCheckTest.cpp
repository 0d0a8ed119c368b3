/*
 * Checks the table checker at two levels. One test gives single cells to `CellForm`, a good and a
 * bad one for each form; the others overwrite cells in the loaded tables, run the whole check and
 * look for the right complaint among its faults. Most of this is data: a `Damage` names a cell,
 * its new content and a part of the expected complaint, and one parameterised test runs for each.
 */
#include "dev/check/ContentCheck.h"

#include "dev/check/CellForm.h"
#include "support/AppTest.h"
#include "support/TableCells.h"
#include "tables/TableMgr.h"

namespace kestrun {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

using CellFormTest = AppTest;

// Several bad cells are close to being good: "3000000000" is a whole number but too large for 32
// bits, "ab" joins two allowed words, "matCoin,1;" ends in an empty list item, and "0,100" lacks
// the second half of its first field. The form `key:uiIcon:A_` puts its prefix before the cell, so
// "411" is looked up as the row "A_411".
TEST_F(CellFormTest, TellsGoodCellsFromBad) {
    TableMgr::LoadNow();
    const struct {
        const char *form, *good, *bad;
    } cases[] = {
        {"int", "-3", "2.5"},
        {"int", "3", ""},
        {"int?", "", "3000000000"},
        {"oneOf(a b)", "b", "ab"},
        {"key:materials", "matCoin", "1"},
        {"key:uiIcon:A_", "411", "410"},
        {"textName", "@hero.level", "@no.such.text"},
        {"sound", "BT", "Silence"},
        {"picture", "Icons/Heroes/hero001", "Heroes/hero001"},
        {"template", "Heroes/hero001", "Icons/Heroes/hero001"},
        {"unlock", "1,L01-10-5;2,1", "1,L01-11-1"},
        {"unlock", "0", "2,5"},
        {"list(; fields(, key:materials int))", "matCoin,1;matCash,2", "matCoin,1;"},
        {"fields(, fields(- int int) int?)", "0-2,", "0,100"},
    };
    for (const auto& [form, good, bad] : cases) {
        EXPECT_TRUE(CellForm(form).Check(good).empty()) << form << " refuses " << good;
        EXPECT_FALSE(CellForm(form).Check(bad).empty()) << form << " accepts " << bad;
    }
    // The form itself is broken here, as its bracket is not closed, so the constructor throws
    // before there is a cell to check.
    EXPECT_THROW(CellForm("list(; int"), std::invalid_argument);
}

struct Damage {
    const char *table, *row, *column, *cell, *complaint;
};

// GoogleTest finds this function by its name and prints the row with it, instead of the raw bytes
// of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.row;
}

std::vector<std::string> Faults() {
    ContentCheck check;
    check.Run();
    return check.Faults();
}

using ContentVarietyTest = AppTest;

TEST_F(ContentVarietyTest, NamesAMapShapeThatNoLevelHas) {
    const TableSchema& maps = SchemaOf("map");
    // The whole column has to change, since a single level left with the shape 3 would be enough
    // to keep the complaint away.
    for (int row = 0; row < maps.keys.Count(); ++row)
        Overwrite(maps, row, "mapType", "0");
    EXPECT_THAT(Faults(), Contains(HasSubstr("no level has mapType 3")));
}

class ContentCheckTest : public AppTest, public testing::WithParamInterface<Damage> {};

TEST_P(ContentCheckTest, NamesTheDamagedLine) {
    const Damage& damage = GetParam();
    const TableSchema& schema = SchemaOf(damage.table);
    const int row = schema.keys.Value(damage.row);
    Overwrite(schema, row, damage.column, damage.cell);

    const std::string place = fmt::format("{}:{}: ", schema.file, TableSchema::LineOf(row));
    // Place and complaint must stand in the same fault, so the right words about another line do
    // not pass. Further faults may stand beside it, as one damaged cell can upset several checks.
    EXPECT_THAT(Faults(), Contains(AllOf(HasSubstr(place), HasSubstr(damage.complaint))));
}

// Cell and complaint of an entry belong together. For example, `pointProgress` gets eleven values,
// one more than the ten boxes of its complaint, and `needMtl` gets 2147483647, the largest value
// of a 32-bit int.
const Damage damages[] = {
    {"materials", "matCoin", "materialId", "\n", "cells"},
    {"materials", "matCoin", "name", "3020", "id of a text"},
    {"materials", "matCoin", "imgUrl", "Icons/Nothing", "not a picture"},
    {"materials", "bp003", "swapclass", "Nobody", "registered class"},
    {"jump", "A1", "jumpclass", "NoVedioReward", "wrong kind"},
    {"monsterLv", "b0001", "imgUrl", "Monsters/e0001", "must carry the actor"},
    {"Language", "A1400", "English", "{7}", "same markers"},
    {"heroLv", "hero001_4_2", "teamSkill", "A500,3,0", "never fires"},
    {"heroLv", "hero001_4_2", "panelEft", "p201,1,0,1,0.1", "a talent already"},
    {"heroLv", "hero001_4_2", "starExtra", "p208,0,1;p208,1,0.1", "replace each other"},
    {"heroBdLv", "A_1_2", "bdValue", "p215,0,1,1,0.1", "must be negative"},
    {"heroBdLv", "A_1_2", "needMtl", "matCoin,2147483647", "32-bit"},
    {"ptbdMaxLv", "bd02001", "maxLv", "2", "end at its maxLv"},
    {"recruit", "rct06", "openTime", "", "opening days"},
    {"cardPool", "cpl03", "floors", "4,10;5,40", "highest first"},
    {"bdCombat", "A2", "level", "1", "a row already"},
    {"monsterSkill", "A15", "shotAgl", "1,L02001001_s0001_1", "wave's monster"},
    {"L01001_lotNum", "A3", "lotMax", "10", "run dry"},
    {"L01001_lotNum", "A2", "flushVal", "100", "above the opening gems"},
    {"L01001_lotNum", "A1", "flushSite", "2", "bounded map"},
    {"L01001_lotNum", "A26", "lotNum", "0800", "no monster row"},
    {"L01001_lotNum", "A27", "levelId", "L01002001", "level of this set"},
    {"L01001_lotNum", "A25", "lotNum", "27", "without a gap"},
    {"L01001_lotNum", "A25", "lotMax", "300", "uncapped"},
    {"L01001_lotNum", "A5", "siteR", "", "need a siteR"},
    {"L01001_lotNum", "A5", "dist", "20.5", "below mMaxRadius"},
    {"L01001_lotNum", "A31", "flushVal", "1.2", "never passes 1"},
    {"L01001_level", "L01001003", "progress", "9000", "like the first level's"},
    {"L01001_monster", "L01001001_s0001_1", "monsterId", "e0001", "suit its lot"},
    {"L01001_level", "L01001005", "lvSkill", "602,0,9,0,Maps/Fence", "spacing"},
    {"L01002_level", "L01002005", "lvSkill", "602,0,9,6,Maps/Nothing", "template of a piece"},
    {"L01002_levelDrop", "L01002001", "Filler", "matCoin-5;cbp002-1", "as a card"},
    {"storeCfg", "sectionFund003", "limitType", "1", "one purchase"},
    {"sectionFund", "L01001002", "storeID2", "g001", "same goods"},
    {"giftBag", "dailyDeals002", "pro", "1,1", "one chance"},
    {"windowTips", "popOut01", "opcdtIds", "GameWin,GameWin02", "close at once"},
    {"taskCfg", "dyk003", "condition", "0,1,normal", "target above 0"},
    {"taskCfg", "avt002", "precondition", "avt021", "share kind and filter"},
    {"taskPointCfg", "daily", "taskProportion", "1,4;2,2", "last box"},
    {"taskPointCfg", "daily", "pointProgress", "1,2,3,4,5,6,7,8,9,10,11", "ten boxes"},
    {"sudTaskRdm", "SS", "max", "0", "run out"},
    {"vipEft", "A_3_1", "effect", "7,1,50", "every tap"},
};

// GoogleTest takes only unique names of letters, digits and underscores, so a table, row and
// column may occur together only once above. The first entry gives "materials_matCoin_materialId".
INSTANTIATE_TEST_SUITE_P(Damages, ContentCheckTest, testing::ValuesIn(damages), [](const auto& test) {
    return fmt::format("{}_{}_{}", test.param.table, test.param.row, test.param.column);
});

} // namespace
} // namespace kestrun
