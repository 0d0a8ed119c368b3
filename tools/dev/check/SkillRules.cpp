/*
 * Keeps the skill tables consistent with each other: ids and levels, growth, evolution, the
 * handbook, offers, visuals and the signs of bonuses. LevelsIn turns tables into a map from skill
 * to its levels, which the growth and piece checks use to ask whether a given level exists. The
 * tables split the skills by use: bdCombat has the weapons, SupBdCombat the supports and
 * monsterSkill the monsters' skills, so a check names the tables it covers. Each check builds its
 * own maps and none relies on another having run.
 */
#include "dev/check/ContentCheck.h"
#include "tables/keys/bdChange.h"
#include "tables/keys/bdManage.h"
#include "tables/keys/bdRandom.h"
#include "tables/keys/bdUnlock.h"
#include "tables/keys/heroLv.h"
#include "tables/keys/ptbdMaxLv.h"
#include "tables/keys/skillPool.h"

#include <fmt/format.h>
#include <map>
#include <set>

namespace kestrun {

namespace {

/// Followers take the captain's level, and an evolved form above this one.
constexpr int lastPlainLevel = 4;

using Levels = std::map<std::string, std::set<int>>;

// Tables named together are merged, so a skill's set can hold levels from several of them. Callers
// that index the result with an unknown id get an empty set, which shows up as a missing level and
// not as an exception.
Levels LevelsIn(std::initializer_list<std::string_view> tables) {
    Levels levels;
    for (const std::string_view table : tables)
        for (const NamedRow& row : RowsOf(LoadedTable(table)))
            levels[row.Text("skillId")].insert(row.Int("level"));
    return levels;
}

void CheckDistinct(ContentCheck& check, std::initializer_list<std::string_view> tables) {
    // Shared by all the tables of one call, so the same skill and level in bdCombat and
    // SupBdCombat is a fault just like a repeat within one table.
    Levels seen;
    for (const std::string_view table : tables) {
        for (const NamedRow& row : RowsOf(LoadedTable(table))) {
            const std::string& id = row.Text("skillId");
            const int level = row.Int("level");
            // Turning the number back into text catches spellings such as "01", which parse well
            // but would not match as text.
            check.Expect(level > 0 && row.Text("level") == std::to_string(level), row, "level must be plain digits");
            // The insertion also makes the id known before the loop, which then compares it with
            // the ids seen so far. Ids 12 and 112 clash, because a search for 12 would also find
            // it inside 112.
            check.Expect(seen[id].insert(level).second, row, "this skill and level have a row already");
            // Lists of ids are searched as plain text.
            for (const auto& [other, levels] : seen)
                check.Expect(other == id || !(Contains(id, other) || Contains(other, id)), row,
                             fmt::format("one of the ids {} and {} contains the other", id, other));
        }
    }
}

// bdGrow is checked in a call of its own because it repeats the ids and levels of the other
// tables, as CheckGrowthRows demands. In a single call those rows would all be reported as
// duplicates.
void CheckIds(ContentCheck& check) {
    CheckDistinct(check, {"bdCombat", "SupBdCombat", "monsterSkill"});
    CheckDistinct(check, {"bdGrow"});
}

void CheckGrowthRows(ContentCheck& check) {
    Levels grown = LevelsIn({"bdGrow"});
    for (const std::string_view table : {"bdCombat", "monsterSkill"})
        for (const NamedRow& row : RowsOf(LoadedTable(table)))
            // A charge only moves the monster.
            check.Expect(row.Text("bulletEft").ends_with("M_ChongZhuang") ||
                             grown[row.Text("skillId")].contains(row.Int("level")),
                         row, "a skill that deals damage needs a row in bdGrow");
}

void CheckPieceLevels(ContentCheck& check) {
    // weapons answers whether an id is a weapon at all, pieces whether a weapon or support has a
    // level. The code indexes only pieces with [], which adds empty entries, and asks weapons
    // through contains, so its set of ids stays true to the table.
    Levels weapons = LevelsIn({"bdCombat"}), pieces = LevelsIn({"bdCombat", "SupBdCombat"});
    // Filled by the first loop and read by the second, so bdChange has to be walked before
    // ptbdMaxLv.
    std::set<std::string> evolving;
    for (const auto& row : Tables::bdChange().Rows()) {
        const std::string& id = row.Text(bdChangeType::bdId);
        const int level = row.Int(bdChangeType::bdLv);
        evolving.insert(id);
        // With a maxLv of 4, an evolved form at level 5 passes if it has a row, and one at level 4
        // fails.
        check.Expect(pieces[id].contains(level) && level > Tables::ptbdMaxLv().Int(id, ptbdMaxLvType::maxLv), row,
                     "bdLv must be a level of the weapon above its maxLv");
        // Each entry is a piece and the level it must have reached, and that level has to exist in
        // one of the two tables.
        for (const auto& need : row.Entries(bdChangeType::unlock))
            check.Expect(pieces[need[0]].contains(ParseInt(need[1])), row, need[0] + " has no level " + need[1]);
    }
    for (const auto& row : Tables::ptbdMaxLv().Rows()) {
        // Levels must run from 1 to maxLv without a gap.
        for (int level = 1; level <= row.Int(ptbdMaxLvType::maxLv); ++level)
            check.Expect(pieces[row.Name()].contains(level), row, fmt::format("level {} has no row", level));
        // A weapon may have rows above its maxLv for its evolved form. For a support the number of
        // levels must equal maxLv, which together with the loop above rules out a higher one:
        // levels 1 to 6 with a maxLv of 5 make 6 and fail.
        if (weapons.contains(row.Name()))
            check.Expect(row.Int(ptbdMaxLvType::maxLv) == lastPlainLevel && evolving.contains(row.Name()), row,
                         "a weapon needs a maxLv of 4 and a row in bdChange");
        else
            check.Expect(std::ssize(pieces[row.Name()]) == row.Int(ptbdMaxLvType::maxLv), row,
                         "a support must end at its maxLv");
    }
    // A support is not accepted as a hero's first piece, even though it has levels.
    for (const auto& row : Tables::heroLv().Rows())
        check.Expect(weapons.contains(row.Text(heroLvType::initialBd)), row, "initialBd must be a weapon");
}

void CheckHandbook(ContentCheck& check) {
    using enum bdUnlockType;
    const auto rows = Tables::bdUnlock().Rows();
    std::map<std::string, std::string> conditions;
    std::set<std::string> sections;
    for (const auto& row : rows) {
        // The first letter of the key picks the table: keys with A belong to bdCombat, all others
        // to SupBdCombat.
        const NamedRow shown(LoadedTable(row.Name().starts_with('A') ? "bdCombat" : "SupBdCombat"), row.Name());
        check.Expect(shown.Text("skillId") == row.Text(bdId), row, "bdId must be the skill of the row with this key");
        // The first row of a skill sets the condition, and each later row with the same bdId is
        // compared with it.
        check.Expect(conditions.emplace(row.Text(bdId), row.Text(unlock)).first->second == row.Text(unlock), row,
                     "an evolved form must repeat its weapon's condition");
        sections.insert(row.Text(type));
    }
    // The count must be exactly 3, so a fourth type is a fault as well as an empty section.
    check.Expect(sections.size() == 3, rows.front(), "each of the handbook's three sections needs an entry");
}

void CheckOffers(ContentCheck& check) {
    using enum bdManageType;
    // With a manageWeight of 20 and a manageLv of 4 the weight can shift by 80, so a baseWeight of
    // 100 passes and 80 fails, since it could drop to 0. Taking the absolute value covers either
    // sign.
    for (const auto& row : Tables::bdManage().Rows())
        check.Expect(row.Int(baseWeight) > std::abs(row.Int(manageWeight) * row.Int(manageLv)), row,
                     "a piece's weight must stay positive at its lowest level");
    for (const auto& row : Tables::bdRandom().Rows()) {
        // Starts afresh for each row, so the same id may appear in several rows but not twice in
        // one.
        std::set<std::string> seen;
        for (const std::string& id : row.List(bdRandomType::bdId, ','))
            check.Expect(seen.insert(id).second, row, id + " is listed twice");
    }
}

void CheckEffects(ContentCheck& check) {
    for (const auto& row : Tables::skillPool().Rows())
        check.Expect(row.Text(skillPoolType::effPath).empty() || !row.Text(skillPoolType::duration).empty(), row,
                     "a visual needs a duration");
}

/// Bonuses are added to the time or the speed, so the ones that should lessen it carry their own sign.
void CheckSigns(ContentCheck& check) {
    // These effects are recognised by id in touchEft1 and touchEft2, and the amount is in the
    // eftValue with the same number. An empty amount counts as 0 and fails.
    const std::set<std::string> slowOrCoolDown = {"106", "215", "216"};
    for (const std::string_view table : {"bdCombat", "monsterSkill"})
        for (const NamedRow& row : RowsOf(LoadedTable(table)))
            for (const std::string slot : {"1", "2"})
                check.Expect(!slowOrCoolDown.contains(row.Text("touchEft" + slot)) ||
                                 row.FloatOr("eftValue" + slot, 0) < 0,
                             row, "a slow or a cool-down bonus must be negative");
    // In these columns an addition starts with its effect, here written with a leading p, and ends
    // with its amount. Only the cool-down bonus p215 is tested; other effects may have either
    // sign.
    for (const auto& [table, column] : {std::pair{"SupBdCombat", "effects"},
                                        {"genius", "effect"},
                                        {"heroLv", "panelEft"},
                                        {"heroLv", "starExtra"},
                                        {"heroBdLv", "bdValue"}})
        for (const NamedRow& row : RowsOf(LoadedTable(table)))
            for (const auto& addition : row.Entries(column))
                check.Expect(addition.front() != "p215" || ParseFloat(addition.back()) < 0, row,
                             "a cool-down bonus must be negative");
}

// A new check takes effect only once it is listed here.
const ContentRules rules{CheckIds,    CheckGrowthRows, CheckPieceLevels, CheckHandbook,
                         CheckOffers, CheckEffects,    CheckSigns};

} // namespace

} // namespace kestrun
