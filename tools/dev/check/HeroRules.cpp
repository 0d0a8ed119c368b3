/*
 * Checks the tables behind heroes, their upgrades, talents, forces and the player's first grants
 * for what a single cell's form cannot show: sums, order, repeats, and agreement between rows and
 * tables. Each function goes through its own tables and reports to the shared ContentCheck; none
 * relies on what another has found. They index the fields of an entry without testing their
 * number, which holds because the cell forms have been checked before the rules run.
 */
#include "dev/check/ContentCheck.h"
#include "heroes/BattleTeamMgr.h"
#include "tables/MaterialsType.h"
#include "tables/keys/cardExp.h"
#include "tables/keys/force.h"
#include "tables/keys/genius.h"
#include "tables/keys/heroBdLv.h"
#include "tables/keys/heroLv.h"
#include "tables/keys/heroResl.h"
#include "tables/keys/initialCfg.h"
#include "tables/keys/materials.h"
#include "tables/keys/playerLv.h"
#include "tables/keys/recruit.h"

#include <fmt/format.h>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace kestrun {

namespace {

/// The opening gems lie one unit behind the heroes, which counts towards their distance.
constexpr float leastPickUpRange = 130;

MaterialsType KindOf(const std::string& material) {
    return static_cast<MaterialsType>(Tables::materials().Int(material, materialsType::materialType));
}

/// Whether the player holds an amount of it, rather than something that it turns into.
bool IsStored(const std::string& material) {
    return (KindOf(material) == MaterialsType::money || KindOf(material) == MaterialsType::material) &&
           Tables::materials().Text(material, materialsType::swapclass).empty();
}

// Serves several tables, each with its own key and column types. `seen` starts afresh for each
// row, so a material may recur in the next row but not within one price.
template <class Key, class Column>
void CheckPrice(ContentCheck& check, Table<Key, Column> table, Column column) {
    for (const auto& row : table.Rows()) {
        std::set<std::string> seen;
        // The insertion gives false for a material that is already in the set, which makes its
        // second mention the fault.
        for (const auto& entry : row.Entries(column))
            check.Expect(ParseInt(entry[1]) > 0 && IsStored(entry[0]) && seen.insert(entry[0]).second, row,
                         NameOf(column) + " must name stored materials, each once and with a positive amount");
    }
}

void CheckPrices(ContentCheck& check) {
    CheckPrice(check, Tables::heroResl(), heroReslType::expend);
    CheckPrice(check, Tables::heroResl(), heroReslType::resolveExpend);
    CheckPrice(check, Tables::heroBdLv(), heroBdLvType::needMtl);
    CheckPrice(check, Tables::playerLv(), playerLvType::needMtl);
    CheckPrice(check, Tables::genius(), geniusType::expend);
    CheckPrice(check, Tables::recruit(), recruitType::expend);
    CheckPrice(check, Tables::recruit(), recruitType::itemCost);
}

void CheckHeroes(ContentCheck& check) {
    using enum heroLvType;
    // The different materials that each hero's rows have named so far.
    std::map<std::string, std::set<std::string>> yields;
    for (const auto& row : Tables::heroLv().Rows()) {
        const std::string& hero = row.Text(heroId);
        // A hero h of quality 3 at star 2 must stand under "h_3_2".
        check.Expect(row.Name() == fmt::format("{}_{}_{}", hero, row.Text(quality), row.Text(nowStarLv)), row,
                     "heroId, quality and nowStarLv must spell the key");
        check.Expect(KindOf(hero) == MaterialsType::role &&
                         Tables::materials().Text(hero, materialsType::quality) == row.Text(quality),
                     row, "the hero's material must be a hero card of the same quality");
        // Of a skill's fields, the first must be A500 and the third a number above 0. One such
        // skill in the row is enough.
        const auto opensFire = [](const auto& skill) { return skill[0] == "A500" && ParseFloat(skill[2]) > 0; };
        check.Expect(std::ranges::any_of(row.Entries(teamSkill), opensFire), row,
                     "without an A500 team skill that lasts, the hero never fires as a follower");
        for (const auto& entry : row.Entries(mtlMnt))
            yields[hero].insert(entry[0]);
        // Compares with the hero whose id sorts first, at every row rather than at the end. A hero
        // with two materials so far, against three of that first one, is a fault at once, so its
        // earliest row must already name as many.
        check.Expect(yields[hero].size() == yields.begin()->second.size(), row,
                     "every hero must yield the same number of materials");
    }
}

// Each row stands for one quality at one star. The tests run from the key to the limits and then
// to the price of the next star, and leave off early for rows that have no such price.
void CheckStars(ContentCheck& check) {
    using enum heroReslType;
    for (const auto& row : Tables::heroResl().Rows()) {
        const int grade = row.Int(quality), star = row.Int(nowStarLv);
        check.Expect(row.Name() == fmt::format("A_{}_{}", grade, star), row,
                     "quality and nowStarLv must spell the key");
        // A row of quality 3 must have 4 here.
        check.Expect(row.Int(maxStar) == grade + 1, row, "maxStar must be the quality plus one");
        // No hero has the quality above the last that can be fed.
        if (!Tables::cardExp().Contains(row.Name()))
            continue;
        // The limits must be rows of the same quality: with quality 3 and a maxLv of 40, playerLv
        // needs the key "A_3_40".
        check.Expect(Tables::playerLv().Contains(fmt::format("A_{}_{}", grade, row.Int(maxLv))), row,
                     "maxLv must be a level of playerLv");
        check.Expect(Tables::heroBdLv().Contains(fmt::format("A_{}_{}", grade, row.Int(bdMaxLv))), row,
                     "bdMaxLv must be a level of heroBdLv");
        // Only stars beyond maxStar go without a price. With quality 3 and so a maxStar of 4, the
        // row of star 4 is still tested and that of star 5 is not.
        if (star > row.Int(maxStar))
            continue;
        // The cell holds a quality, a star and a count. For a row of quality 3, "3,2,1" asks for
        // one copy at star 2, and needs the row "A_3_2" to exist.
        const std::vector<std::string> copies = row.List(expendCard, ',');
        check.Expect(!row.Text(expend).empty() && !copies.empty() && copies[0] == row.Text(quality) &&
                         Tables::heroResl().Contains(fmt::format("A_{}_{}", grade, copies[1])) &&
                         ParseInt(copies[2]) > 0,
                     row, "the next star must cost a material and copies of this quality at an existing star");
    }
}

/// A reset refunds, and a leap of several levels charges, the sum of a quality's prices.
void CheckSummedPrices(ContentCheck& check) {
    for (const std::string_view table : {"playerLv", "heroBdLv"}) {
        std::map<std::string, std::int64_t> sums;
        for (const NamedRow& row : RowsOf(LoadedTable(table))) {
            // A key such as "A_3_1" opens a new quality, so the sums start over. "A_3_11" does not
            // end in "_1" and goes on adding. This relies on a quality's rows standing together,
            // with level 1 first.
            if (row.Name().ends_with("_1"))
                sums.clear();
            // Summed per material in 64 bits, so that the total can pass the limit without
            // overflowing: two prices of 2000000000 make 4000000000, above the 2147483647 that is
            // allowed.
            for (const auto& entry : row.Entries("needMtl"))
                check.Expect((sums[entry[0]] += ParseInt(entry[1])) <= std::numeric_limits<int>::max(), row,
                             "the prices up to this level must add up to a 32-bit number");
        }
    }
}

void CheckLevels(ContentCheck& check) {
    for (const auto& row : Tables::playerLv().Rows())
        check.Expect(row.Float(playerLvType::pickAdd) >= leastPickUpRange, row, "pickAdd must be well above 100");
    using enum heroBdLvType;
    for (const auto& row : Tables::heroBdLv().Rows()) {
        // A level is the top one if its quality has no row for the level after it. On the others
        // an empty needExp is read as 0, and so fails.
        const bool isTop = !Tables::heroBdLv().Contains(fmt::format("A_{}_{}", row.Int(quality), row.Int(bdLv) + 1));
        check.Expect(isTop ? row.Text(needExp).empty() : row.IntOr(needExp, 0) > 0, row,
                     "needExp must be positive, and empty on the top level");
    }
}

/// The property of an addition with its base and initial-piece marks.
std::string LayerOf(const std::vector<std::string>& addition) {
    return Join({addition[0], addition[1], addition[2]}, ",");
}

/// A row's perks and star bonuses, both in the form of property additions.
std::vector<std::vector<std::string>> AdditionsOf(const TableRow<heroLvType>& row) {
    auto additions = row.Entries(heroLvType::panelEft);
    // A star bonus has three fields and an addition five. The bonus "5,1,30" becomes "5,2,0,1,30",
    // so that its layer is "5,2,0" and its kind, 1, stands at index 3 as in the perks.
    for (const auto& bonus : row.Entries(heroLvType::starExtra))
        additions.push_back({bonus[0], "2", "0", bonus[1], bonus[2]});
    return additions;
}

/// Talents and perks are added under one source, so a second addition to a property's layer replaces the first. Only a
/// hero's own additions of one kind, fixed or rate, are summed beforehand.
void CheckTalents(ContentCheck& check) {
    // Filled completely by the talents before the heroes' rows are compared with it.
    std::map<std::string, int> groupsByLayer;
    for (const auto& row : Tables::genius().Rows()) {
        const int group = row.Int(geniusType::group);
        for (const auto& clause : row.Entries(geniusType::unlock))
            check.Expect(clause[0] == "1" || clause[0] == "2", row, "a talent's conditions must be of type 1 or 2");
        // emplace leaves an entry that is already there and gives it back. The first talent to add
        // to a layer thus sets its group, and later rows pass only within that group: if group 1
        // holds "5,2,0", a row of group 2 that adds to it is a fault.
        for (const auto& addition : row.Entries(geniusType::effect))
            check.Expect(groupsByLayer.emplace(LayerOf(addition), group).first->second == group, row,
                         "another talent already adds to " + LayerOf(addition));
    }
    // Kept per hero, as two heroes may add to the same layer in different kinds. Within one hero
    // the first row's kind binds the later ones.
    std::map<std::string, std::map<std::string, std::string>> kindsByHero;
    for (const auto& row : Tables::heroLv().Rows()) {
        auto& kindsByLayer = kindsByHero[row.Text(heroLvType::heroId)];
        for (const auto& addition : AdditionsOf(row)) {
            const std::string layer = LayerOf(addition);
            check.Expect(!groupsByLayer.contains(layer), row, "a talent already adds to " + layer);
            check.Expect(kindsByLayer.emplace(layer, addition[3]).first->second == addition[3], row,
                         "a fixed amount and a rate would replace each other in " + layer);
        }
    }
}

void CheckForces(ContentCheck& check) {
    std::map<std::string, int> lastNeeds;
    for (const auto& row : Tables::force().Rows()) {
        const int need = row.Int(forceType::needNum);
        // The exchange stores this row's need and gives the one before it, or 0 for a force's
        // first row. Needs of 2, 4, 3 compare 0 with 2, 2 with 4, and then 4 with 3, which fails.
        // Equal needs pass. Rows with a negative need are left out and do not change the stored
        // value.
        if (need >= 0)
            check.Expect(std::exchange(lastNeeds[row.Text(forceType::forceId)], need) <= need, row,
                         "a force's rows must stand in ascending needNum");
    }
}

// Each grant holds a material, its type and an amount.
void CheckStart(ContentCheck& check) {
    const auto start = Tables::initialCfg().GetByKey(initialCfgKey::A1);
    std::set<std::string> heroes;
    for (const auto& grant : start.Entries(initialCfgType::initialValue)) {
        const bool isHero = ParseMaterialsType(grant[1]) == MaterialsType::role;
        // Both sides must agree: a hero card has to be granted as one, and nothing else may be.
        check.Expect(isHero == (KindOf(grant[0]) == MaterialsType::role), start, grant[0] + " has the wrong type");
        if (isHero)
            check.Expect(grant[2] == "1" && heroes.insert(grant[0]).second, start, grant[0] + " must be given once");
    }
    check.Expect(!heroes.empty() && std::ssize(heroes) <= BattleTeamMgr::seatCount, start,
                 "the player must start with 1 to 5 heroes");
}

const ContentRules rules{CheckPrices, CheckSummedPrices, CheckHeroes, CheckStars,
                         CheckLevels, CheckTalents,      CheckForces, CheckStart};

} // namespace

} // namespace kestrun
