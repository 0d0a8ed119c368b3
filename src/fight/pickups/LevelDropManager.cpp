/*
 * Turns the level's tables and the leader's pieces into offers. Both kinds of offer start from the
 * level's pool of ids, strike out what does not qualify, and pass the rest to getDropList, which
 * draws cards or fills up with resources. The filters matter to what follows, because getDropInfo
 * trusts that a piece at an evolution level has an evolution within reach. Weapons are the ids in
 * `dicSkillIDIn`, the only ones that evolve here; the others are looked up in `dicBuffIn`.
 */
#include "fight/pickups/LevelDropManager.h"

#include "engine/app/Random.h"
#include "fight/FightInfo.h"
#include "skills/SkillInfoManager.h"
#include "skills/SkillTable.h"
#include "skills/pieces/BdManagerMgr.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/bdRandom.h"

#include <algorithm>

namespace kestrun {

REGISTER_CLASS(LevelDropManager);

namespace {

std::vector<std::string> SkillPool() {
    const std::string& pool = Tables::level().Text(FightInfo::LevelID(), levelType::bdRdmPool);
    return Tables::bdRandom().List(pool, bdRandomType::bdId, ',');
}

/// Whether the leader owns as many pieces of this kind as the level allows.
bool IsFull(const SkillIndex& kind, levelType cap) {
    const auto isOwned = [](const std::string& id) { return SkillInfoManager::Instance().haveSkill(id); };
    return std::ranges::count_if(kind.Ids(), isOwned) >= Tables::level().Int(FightInfo::LevelID(), cap);
}

/// `conditions` reads "id,level;id,level".
bool LeaderMeets(std::string_view conditions) {
    // With "a,2;b,1" the leader needs piece a at level 2 or higher and piece b at level 1 or
    // higher. No entries at all count as met.
    return std::ranges::all_of(SplitEntries(conditions), [](const std::vector<std::string>& fields) {
        const SkillInfoManager& skills = SkillInfoManager::Instance();
        return skills.haveSkill(fields[0]) && skills.getSkillLv(fields[0]) >= ParseInt(fields.at(1));
    });
}

/// `text` is one amount, or "least,most".
int DrawAmount(std::string_view text) {
    const std::vector<std::string> bounds = Split(text, ',');
    // The upper end of the range is left out, hence the 1: "2,4" can give 2, 3 or 4.
    return bounds.size() == 1 ? ParseInt(text) : Random::Range(ParseInt(bounds[0]), ParseInt(bounds[1]) + 1);
}

/// Takes one out of `ids` by its weight on the rack in use. If none has any weight, all are as likely.
std::string TakeByWeight(std::vector<std::string>& ids) {
    // `ids` must not be empty.
    const BdManagerMgr& racks = BdManagerMgr::Instance();
    std::vector<int> sums;
    int total = 0;
    for (const std::string& id : ids)
        sums.push_back(total += std::max(racks.getCurWeightByBdIdAndPage(id, racks.getCurUsedPage()), 0));
    // Weights 3, 0 and 5 give the sums 3, 3 and 8 and a draw from 0 to 7. Draws of 0 to 2 take the
    // first id and 3 to 7 the third; the second, without weight, is passed over.
    const auto taken = ids.begin() + (total > 0 ? std::ranges::upper_bound(sums, Random::Range(0, total)) - sums.begin()
                                                : Random::Index(ids.size()));
    std::string id = std::move(*taken);
    ids.erase(taken);
    return id;
}

} // namespace

std::vector<DropItemInfo> LevelDropManager::getLevelUpBdDrop(int num) const {
    const SkillTable& table = SkillTable::Instance();
    const bool isBdMax = IsFull(table.dicSkillIDIn, levelType::bdMax);
    const bool isSupBdMax = IsFull(table.dicBuffIn, levelType::supBdMax);
    std::vector<std::string> candidates = SkillPool();
    // Returning true strikes the id out.
    std::erase_if(candidates, [&](const std::string& id) {
        if (!BdUnlockMgr::Instance().isUnlock(id))
            return true;
        if (table.dicSkillIDIn.Contains(id))
            return !canAdd(id, true, isBdMax);
        // An id in neither table is struck out too.
        return !table.dicBuffIn.Contains(id) || !canAdd(id, false, isSupBdMax);
    });
    return getDropList(std::move(candidates), num);
}

std::vector<DropItemInfo> LevelDropManager::specialBoxDrop(int num) const {
    const SkillInfoManager& skills = SkillInfoManager::Instance();
    std::vector<std::string> candidates = SkillPool();
    std::erase_if(candidates, [&](const std::string& id) {
        if (!skills.haveSkill(id))
            return true;
        // A weapon due to evolve is left out, since a chest offers plain next levels and no
        // evolutions.
        if (SkillTable::Instance().dicSkillIDIn.Contains(id))
            return skills.isBdMaxLevel(id) || skills.isChangeLv(id, skills.getSkillLv(id));
        return skills.isSupBdMaxLevel(id);
    });
    return getDropList(std::move(candidates), num);
}

// The cap on owned pieces, `isMax`, holds back new ones only; an owned piece may still grow when
// the leader is full.
bool LevelDropManager::canAdd(const std::string& id, bool isWeapon, bool isMax) const {
    const SkillInfoManager& skills = SkillInfoManager::Instance();
    if (!skills.haveSkill(id))
        return !isMax;
    if (!isWeapon)
        return !skills.isSupBdMaxLevel(id);
    // The evolution test comes before the one for the highest level, so a weapon at an evolution
    // level qualifies by what it can evolve into, and is refused while that is nothing.
    return skills.isChangeLv(id, skills.getSkillLv(id)) ? !getChangeList(id, false).empty() : !skills.isBdMaxLevel(id);
}

std::vector<DropItemInfo> LevelDropManager::getDropList(std::vector<std::string> candidates, int num) const {
    std::vector<DropItemInfo> cards;
    // For 3 cards and 5 candidates this is -2, and three are drawn by weight, each leaving the
    // list so that none repeats. With 1 candidate it is 2: that one is kept and two resources
    // follow. The offer stays shorter if the level has too few fillers.
    const int missing = num - static_cast<int>(candidates.size());
    if (missing <= 0) {
        while (std::ssize(cards) < num)
            cards.push_back(getDropInfo(TakeByWeight(candidates)));
        return cards;
    }
    for (const std::string& id : candidates)
        cards.push_back(getDropInfo(id));
    for (const auto& [id, amount] : getLevevUpResourcesDrop(levelDropType::Filler, missing))
        cards.push_back({id, amount});
    return cards;
}

DropItemInfo LevelDropManager::getDropInfo(const std::string& id) const {
    const SkillInfoManager& skills = SkillInfoManager::Instance();
    const int level = skills.getSkillLv(id);
    // A piece at level 0 is offered at level 1. At an evolution level the card shows the level of
    // a random evolution instead of the next number.
    return {id, level > 0 && skills.isChangeLv(id, level) ? getChangeLv(id, false) : level + 1};
}

std::vector<int> LevelDropManager::getChangeList(const std::string& id, bool isIgnoreUnlock) const {
    std::vector<int> levels;
    if (const auto* evolutions = SkillTable::Instance().dicBdUnlock.Find(id)) {
        for (const SkillTable::BdUnlockConfig& evolution : *evolutions) {
            // `isIgnoreUnlock` waives the conditions, but an evolution that is switched off stays
            // out.
            if (!evolution.isOn || isIgnoreUnlock || LeaderMeets(evolution.unlock))
                levels.push_back(evolution.level);
        }
    }
    return levels;
}

int LevelDropManager::getChangeLv(const std::string& id, bool isIgnoreUnlock) const {
    const std::vector<int> levels = getChangeList(id, isIgnoreUnlock);
    return levels.empty() ? 0 : levels[Random::Index(levels.size())];
}

OrderedMap<std::string, int> LevelDropManager::getLevevUpResourcesDrop(levelDropType column, int num) const {
    std::vector<std::string> entries = Tables::levelDrop().GetByKey(FightInfo::LevelID()).List(column);
    // Settled before the loop, because `entries` shrinks as it runs. When all are taken, the first
    // is picked each time, which keeps the table's order.
    const bool takesAll = num >= std::ssize(entries);
    OrderedMap<std::string, int> drops;
    while (std::ssize(drops) < num && !entries.empty()) {
        const auto entry = entries.begin() + (takesAll ? 0 : Random::Index(entries.size()));
        // An entry such as "a-2,4" means 2 to 4 of material a, so an id must not contain a hyphen.
        const std::vector<std::string> fields = Split(*entry, '-');
        drops.Add(fields[0], DrawAmount(fields.at(1)));
        entries.erase(entry);
    }
    return drops;
}

} // namespace kestrun
