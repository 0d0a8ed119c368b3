/*
 * Ranks the cards offered in a fight, so that a higher number means a more wanted card. Supports
 * are sorted out first, then everything that is not a weapon, and the rest are weighed by level
 * and by what the player already holds.
 */
#include "dev/autoplay/CardAppeal.h"

#include "engine/base/Strings.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/pickups/LevelDropManager.h"
#include "skills/SkillInfoManager.h"
#include "skills/SkillTable.h"

namespace kestrun {
namespace {

/// From the least wanted to the most.
enum Appeal { Resource, Support, SpareWeapon, WeaponLevel, NeededWeapon, EvolvingSupport, TeamWeapon, Evolution };

constexpr int neededWeapons = 3;

std::vector<std::string> HeldWeapons() {
    std::vector<std::string> weapons = SkillTable::Instance().dicSkillIDIn.Ids();
    std::erase_if(weapons, [](const std::string& id) { return !SkillInfoManager::Instance().haveSkill(id); });
    return weapons;
}

/// Whether a weapon is near its top level, cannot evolve yet, and could with this support.
bool WaitsFor(const std::string& weapon, const std::string& support) {
    const SkillInfoManager& skills = SkillInfoManager::Instance();
    const auto* routes = SkillTable::Instance().dicBdUnlock.Find(weapon);
    // With a top level of 5, levels 4 and 5 pass. An empty change list means that no evolution is
    // open yet, and one route that names the support is enough.
    return routes && skills.getSkillLv(weapon) + 1 >= skills.getMaxLv(weapon) &&
           LevelDropManager::Instance().getChangeList(weapon, false).empty() &&
           std::ranges::any_of(*routes, [&](const auto& route) { return Contains(route.unlock, support); });
}

} // namespace

int CardAppeal(const DropItemInfo& card) {
    const SkillTable& table = SkillTable::Instance();
    if (table.dicBuffIn.Contains(card.id)) {
        const auto waits = [&](const std::string& weapon) { return WaitsFor(weapon, card.id); };
        return std::ranges::any_of(HeldWeapons(), waits) ? EvolvingSupport : Support;
    }
    if (!table.dicSkillIDIn.Contains(card.id))
        return Resource;
    // Asked before the other weapon rules, because an evolution also has a number above 1 and may
    // belong to the team's own weapon.
    if (card.num > SkillInfoManager::Instance().getMaxLv(card.id))
        return Evolution;
    // Precedes the level check, so further levels of this weapon rank as high as its first.
    if (card.id == GameMgr::Instance().actorPlayer->baseProperty.initialBd)
        return TeamWeapon;
    if (card.num > 1)
        return WeaponLevel;
    // With two weapons held a new one is needed; with three it is spare.
    return std::ssize(HeldWeapons()) < neededWeapons ? NeededWeapon : SpareWeapon;
}

} // namespace kestrun
