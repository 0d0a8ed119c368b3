/*
 * Checks levels, their drops and awards, and maps for what the fight and the chapter screens rely
 * on. Most rules look at one row and what it refers to, and cover every level set. The chapter
 * count and the variety of the content are judged over the main mode's levels as a whole, and
 * their faults are put on that mode's levelCfg row.
 */
#include "dev/check/AllLevels.h"
#include "dev/check/ContentCheck.h"
#include "engine/scene/Templates.h"
#include "fight/EnvSkill.h"
#include "fight/waves/SpawnLayout.h"
#include "tables/keys/levelCfg.h"
#include "tables/keys/map.h"

#include <fmt/format.h>

#include <set>

namespace kestrun {

namespace {

using Level = TableRow<levelType>;

/// How far a level's total experience may stray from the first level's, as a share of it.
constexpr float progressTolerance = 0.25f;

void CheckMapSkills(ContentCheck& check, const Level& level) {
    std::set<std::string> ids;
    for (const auto& skill : level.Entries(levelType::lvSkill)) {
        // Tests the length first, as a skill may have fewer fields than a rule asks for. Text that
        // is no number gives an empty optional, which compares as less than 0 and so fails.
        const auto isPositive = [&](std::size_t i) { return i < skill.size() && TryParseFloat(skill[i]) > 0.0f; };
        const std::string& id = skill[0];
        check.Expect(ids.insert(id).second, level, "map skill " + id + " stands twice");
        if (id == EnvSkill::gemLifetime)
            check.Expect(isPositive(1), level, "map skill 601 needs the gems' lifetime");
        else if (id == EnvSkill::barrier)
            check.Expect(skill.size() == 5 && TryParseInt(skill[1]) >= 0 && TryParseInt(skill[1]) <= 3 &&
                             isPositive(2) && isPositive(3) && Use<Templates>().Exists(skill[4]),
                         level, "map skill 602 needs a shape, a size, a spacing above 0 and the template of a piece");
        else
            check.Expect(id == EnvSkill::darkness && isPositive(1) && isPositive(2), level,
                         "a map skill must be 601, 602, or 603 with two scales");
    }
}

void CheckDrops(ContentCheck& check, const TableRow<levelDropType>& row) {
    using enum levelDropType;
    for (const levelDropType column : {mstDrop, birDrop, Filler}) {
        std::set<std::string> materials;
        for (const std::string& entry : row.List(column)) {
            // "x-2,5" is the material x with the bounds 2 and 5. In "x-3" the one bound is both
            // front and back, so it cannot be reversed.
            const auto fields = Split(entry, '-'), bounds = Split(fields[1], ',');
            check.Expect(materials.insert(fields[0]).second, row, NameOf(column) + " names a material twice");
            check.Expect(ParseInt(bounds.front()) <= ParseInt(bounds.back()), row, entry + " has reversed bounds");
        }
        // An entry without a material stands for an empty drop, which only birDrop may have.
        check.Expect(column == birDrop || !materials.contains(""), row, "only a crate can be empty");
        check.Expect(column != Filler || !materials.contains("cbp002"), row, "cbp002 does not work as a card");
    }
}

void CheckLevels(ContentCheck& check) {
    // The first level of the first chapter is the measure for all sets.
    const float usualProgress = Tables::level().Float(MakeLevelId(1, 1), levelType::progress);
    for (const Level& level : AllLevels()) {
        const std::string set = MakeLevelSet(level.Int(levelType::chapterId), level.Text(levelType::levelType));
        // The difficulty is filled up to three digits: 7 is written as 007 behind the set's name.
        check.Expect(level.Name() == fmt::format("{}{:03}", set, level.Int(levelType::difficultyId)), level,
                     "the mode, chapter and difficulty must spell the level id");
        // If the first level has 400, the others must lie between 300 and 500, both excluded. If
        // it has 0, no row passes, not even its own, as no distance is less than 0.
        check.Expect(std::abs(level.Float(levelType::progress) - usualProgress) < usualProgress * progressTolerance,
                     level, "progress must be above 0 and like the first level's, as one powerLv curve serves all");
        CheckMapSkills(check, level);
        // Drops and awards are kept under the level's own key.
        CheckDrops(check, Tables::levelDrop().GetByKey(level.Name()));

        const auto award = Tables::award().GetByKey(level.Name());
        std::set<std::string> pieces;
        for (const auto& piece : award.Entries(awardType::unlock))
            check.Expect(pieces.insert(piece[0]).second, award, piece[0] + " is unlocked twice");
        for (const auto& reward : award.Entries(awardType::firstAward))
            check.Expect(!reward[0].starts_with("hero"), award, "the chapter box grants no hero cards");
    }
}

void CheckMaps(ContentCheck& check) {
    using Kind = MapShape::Kind;
    for (const auto& row : Tables::map().Rows()) {
        const auto shape = static_cast<Kind>(row.Int(mapType::mapType));
        // An endless map has no border, so neither its range nor its pictures are looked at.
        if (shape == Kind::Endless)
            continue;
        check.Expect(row.List(mapType::mapRange, ',').size() == (shape == Kind::Closed ? 2u : 1u), row,
                     "mapRange needs one number for a strip and two for a closed map");
        check.Expect(!row.Text(mapType::bgImg).empty() && !row.Text(mapType::boundaryImg).empty(), row,
                     "a bounded map needs a background and a border");
    }
}

void CheckChapterCount(ContentCheck& check) {
    const auto row = Tables::levelCfg().GetByKey(mainLevelMode);
    const auto levels = std::ranges::count(AllLevels(), mainLevelMode, [](const Level& level) -> std::string_view {
        return level.Text(levelType::levelType);
    });
    const int chapters = row.Int(levelCfgType::chapterNum);
    // The product is compared with the number of main-mode rows, so 3 chapters need at least three
    // times levelsPerChapter. More rows than that are allowed.
    check.Expect(chapters >= 1 && chapters * levelsPerChapter <= levels, row, "each chapter needs a level set");
    // The scene-change screen builds this key itself.
    for (int chapter = 1; chapter <= chapters; ++chapter)
        check.Expect(Tables::map().Contains(fmt::format("m01{:03}", chapter)), row, "each chapter needs its own map");
}

/// What the fight can build but no chapter asks for would never be seen.
void CheckVariety(ContentCheck& check) {
    // Holds each kind that occurs, spelled just as in the list below, since the two are compared
    // as text.
    std::set<std::string> used;
    for (const Level& level : AllLevels()) {
        if (level.Text(levelType::levelType) != mainLevelMode)
            continue;
        used.insert("mapType " + Tables::map().Text(level.Text(levelType::lvMap), mapType::mapType));
        // Only a barrier is noted with its shape, so that each of the four shapes is asked for by
        // itself: shape 2 gives "lvSkill 602,2".
        for (const auto& skill : level.Entries(levelType::lvSkill))
            used.insert("lvSkill " + skill[0] + (skill[0] == EnvSkill::barrier ? "," + skill.at(1) : ""));
        for (const auto& lot : Tables::lotNum().RowsOfLevel(level.Name()))
            used.insert("flushSite " + lot.Text(lotNumType::flushSite));
    }
    // A new map type, flush site or skill has to be added here by hand to be asked for.
    for (const std::string kind : {"mapType 0", "mapType 1", "mapType 2", "mapType 3", "flushSite 1", "flushSite 2",
                                   "flushSite 3", "flushSite 4", "lvSkill 601", "lvSkill 602,0", "lvSkill 602,1",
                                   "lvSkill 602,2", "lvSkill 602,3", "lvSkill 603"})
        check.Expect(used.contains(kind), Tables::levelCfg().GetByKey(mainLevelMode), "no level has " + kind);
}

const ContentRules rules{CheckLevels, CheckMaps, CheckChapterCount, CheckVariety};

} // namespace

} // namespace kestrun
