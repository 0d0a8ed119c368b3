/*
 * Answers questions about the pieces that the player holds in the current fight, and about skill
 * records by id and level. The held levels come from the player's skillAble, so those queries need
 * a player in GameMgr; the limits come from ptbdMaxLv and the records from SkillTable.
 */
#include "skills/SkillInfoManager.h"

#include "engine/app/Log.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "skills/SkillTable.h"
#include "skills/runners/SkillAble.h"
#include "tables/keys/ptbdMaxLv.h"

namespace kestrun {
namespace {

const OrderedMap<std::string, int>& OwnedPieces() {
    return GameMgr::Instance().actorPlayer->skillAble->dicHasSkill;
}

} // namespace

bool SkillInfoManager::haveSkill(const std::string& bdId) const {
    return OwnedPieces().Contains(bdId);
}

// Gives 0 for a piece that is not held, so no check with haveSkill is needed first.
int SkillInfoManager::getSkillLv(const std::string& bdId) const {
    const int* level = OwnedPieces().Find(bdId);
    return level ? *level : 0;
}

bool SkillInfoManager::isBdMaxLevel(const std::string& bdId) const {
    // The level has to be past the limit: with a limit of 4, level 4 gives false and 5 gives true.
    // The piece must be held.
    return OwnedPieces().At(bdId) > getMaxLv(bdId);
}

bool SkillInfoManager::isSupBdMaxLevel(const std::string& id) const {
    // Here reaching the limit is enough, so level 4 of 4 gives true.
    return OwnedPieces().At(id) >= getMaxLv(id);
}

int SkillInfoManager::getMaxLv(const std::string& id) const {
    return Tables::ptbdMaxLv().Int(id, ptbdMaxLvType::maxLv);
}

bool SkillInfoManager::isChangeLv(const std::string& id, int lv) const {
    return lv == getMaxLv(id);
}

const SkillCombat& SkillInfoManager::getSkillConfigByIdAndLv(const std::string& id, int lv) const {
    Log::Info("get sill info: {},{}", id, lv);
    return SkillTable::Instance().dicAllSkillIn.At(id, lv);
}

std::vector<const SkillCombat*> SkillInfoManager::getChangeSkillInfo(const std::string& id, int lv) const {
    const SkillIndex::Levels& levels = SkillTable::Instance().dicAllSkillIn.At(id);
    std::vector<const SkillCombat*> higher;
    // Stops at the first gap. With levels 1 to 4 and 6, a start from 2 gives 3 and 4; from the
    // highest level the list is empty.
    for (int level = lv + 1; levels.contains(level); ++level)
        higher.push_back(levels.at(level));
    return higher;
}

} // namespace kestrun
