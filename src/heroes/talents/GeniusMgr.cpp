/*
 * Turns the talent table into lists of levels by group, and answers from them what a level holds,
 * whether a group is finished and whether its next level may be bought. initGeniusConfig fills the
 * lists and the lookups read them, so it has to run first. Levels owned and progress made are read
 * from the profile at the time of the question, so no copy here can go stale.
 */
#include "heroes/talents/GeniusMgr.h"

#include "frame/profile/PlayerInfoMgr.h"
#include "tables/keys/genius.h"

#include <fmt/format.h>

namespace kestrun {

REGISTER_CLASS(GeniusMgr);

namespace {

// Takes a condition's kind by name or by number, so "level" and "2" give the same result. A number
// outside the enum is cast as it is, and isUnlock then answers false for it.
GeniusMgr::GeniusUnlockType ParseUnlockType(std::string_view text) {
    if (text == "passLevel")
        return GeniusMgr::GeniusUnlockType::passLevel;
    if (text == "level")
        return GeniusMgr::GeniusUnlockType::level;
    return static_cast<GeniusMgr::GeniusUnlockType>(ParseInt(text));
}

} // namespace

void GeniusMgr::initGeniusConfig() {
    using enum geniusType;
    // Clearing first keeps a second load from doubling the rows. It also ends the life of rows
    // handed out as pointers, such as the one a GeniusItem holds.
    config.Clear();
    for (const auto& row : Tables::genius().Rows()) {
        config[row.Int(group)].push_back({.geniusId = row.Name(),
                                          .group = row.Int(group),
                                          .name = row.Int(geniusType::name),
                                          .level = row.Int(level),
                                          .effect = row.Text(effect),
                                          .desc = row.Int(des),
                                          .unlock = row.Text(unlock),
                                          .imgUrl = row.Text(imgUrl),
                                          .expend = row.Text(expend)});
    }
}

const GeniusMgr::GeniusConfig* GeniusMgr::getConfigByGroupAndLevel(int group, int level) const {
    const auto* levels = config.Find(group);
    if (!levels)
        return nullptr;
    const auto found = std::ranges::find(*levels, level, &GeniusConfig::level);
    return found == levels->end() ? nullptr : &*found;
}

// A group without rows counts as finished. With rows 1 to 5, level 4 gives false and level 5 gives
// true.
bool GeniusMgr::isMaxLevel(int type, int level) const {
    const auto* levels = config.Find(type);
    return !levels || std::ranges::all_of(*levels, [level](const GeniusConfig& row) { return row.level <= level; });
}

// The conditions stand on the row being bought, so level 3 is judged by row 4. Past the last row
// nothing is left to test: a known group counts as unlocked, an unknown one does not.
bool GeniusMgr::isUnlock(int group, int level) const {
    const GeniusConfig* next = getConfigByGroupAndLevel(group, level + 1);
    return next ? isUnlock(next->unlock) : config.Contains(group);
}

// The clauses are joined by "and"; a condition that splits into no clauses is met.
bool GeniusMgr::isUnlock(std::string_view condition) const {
    return std::ranges::all_of(SplitEntries(condition), [this](const auto& clause) {
        return isUnlock(ParseUnlockType(clause.at(0)), clause.at(1));
    });
}

bool GeniusMgr::isUnlock(GeniusUnlockType type, std::string_view condition) const {
    const PlayerInfoMgr& player = PlayerInfoMgr::Instance();
    if (type == GeniusUnlockType::passLevel) {
        // The place has three parts joined by dashes: "a-2-5" asks for "a", 2 and 5.
        const auto place = Split(condition, '-');
        return player.checkIsLevelPassed(place.at(0), ParseInt(place.at(1)), ParseInt(place.at(2)));
    }
    return type == GeniusUnlockType::level && player.lv() >= ParseInt(condition);
}

std::vector<std::string> GeniusMgr::getGeniusAddInfo() const {
    std::vector<std::string> clauses;
    for (const auto& [group, level] : PlayerInfoMgr::Instance().getGeniusData()) {
        const GeniusConfig* owned = getConfigByGroupAndLevel(group, level);
        // A level in the profile without a row in the table throws instead of quietly losing its
        // bonus.
        if (!owned)
            throw std::out_of_range(fmt::format("talent {} has no level {}", group, level));
        std::ranges::move(Split(owned->effect, ';'), std::back_inserter(clauses));
    }
    return clauses;
}

float GeniusMgr::getAddNumByTypeAndId(GeniusAddType type, GeniusId id) const {
    const auto* bonuses = addInfo.Find(type);
    const float* bonus = bonuses ? bonuses->Find(id) : nullptr;
    return bonus ? *bonus : 0;
}

} // namespace kestrun
