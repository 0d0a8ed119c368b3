/*
 * Holds the player's profile and progress in memory and writes each change to the save at once.
 * `init` must run first to load them. Saved values other than the user id sit under keys that
 * contain that id. Progress that may unlock something, a passed level or a new account level, also
 * refreshes `BdUnlockMgr`.
 */
#include "frame/profile/PlayerInfoMgr.h"

#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "levels/LevelId.h"
#include "progression/LevelMgr.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/playerLv.h"

namespace kestrun {
namespace {

constexpr std::string_view uidKey = "uid";
// These are followed by the user id.
constexpr std::string_view levelKey = "lv_";
constexpr std::string_view experienceKey = "exp_";
constexpr std::string_view nameKey = "userName_";
constexpr std::string_view pictureKey = "headUrl_";
constexpr std::string_view passedLevelsKey = "levelPassed_";
constexpr std::string_view talentsKey = "geniusData_";

} // namespace

REGISTER_CLASS(PlayerInfoMgr);

void PlayerInfoMgr::init() {
    // Must be read first, because `KeyOf` needs the user id for every key below.
    userId = SaveMgr::GetString(uidKey);
    accountLevel = SaveMgr::GetInt(KeyOf(levelKey), 1);
    experience = SaveMgr::GetInt(KeyOf(experienceKey));
    name = SaveMgr::GetString(KeyOf(nameKey), "Player_" + userId);
    picture = SaveMgr::GetString(KeyOf(pictureKey));
    levelPassedNode = SaveMgr::GetMap<std::string, LevelNode>(KeyOf(passedLevelsKey));
    geniuisData = SaveMgr::GetMap<int, int>(KeyOf(talentsKey));
}

void PlayerInfoMgr::passLevel(const std::string& type, int chapter, int level) {
    // Comes before the record is updated, since the main mode copies its highest chapter and level
    // from `LevelMgr`.
    LevelMgr::Instance().PassLevel(type, chapter, level);
    // Null until this mode has been recorded; a first pass or a later chapter then replaces the
    // whole record. Outside the main mode, a pass that raises neither number returns early, with
    // no refresh or save.
    LevelNode* record = levelPassedNode.Find(type);
    if (type == mainLevelMode)
        levelPassedNode[type] = {LevelMgr::Instance().GetMaxPassChapter(),
                                 LevelMgr::Instance().GetMaxPassChapter_MaxPassLevel()};
    else if (!record || record->chapter < chapter)
        levelPassedNode[type] = {chapter, level};
    else if (record->level < level)
        record->level = level;
    else
        return;
    BdUnlockMgr::Instance().updateUnlockStr();
    SaveMgr::SetMap(KeyOf(passedLevelsKey), levelPassedNode);
}

bool PlayerInfoMgr::checkIsLevelPassed(const std::string& type, int chapter, int level) const {
    const LevelNode* record = levelPassedNode.Find(type);
    // The record's level counts within the chapter after the recorded one. With {2, 3}, everything
    // up to chapter 2 passes, and so does chapter 3 up to level 3, but not level 4. A mode without
    // a record has nothing passed.
    return record && (chapter <= record->chapter || (chapter == record->chapter + 1 && level <= record->level));
}

void PlayerInfoMgr::updateGeniusData(int group, int level) {
    geniuisData[group] = level;
    SaveMgr::SetMap(KeyOf(talentsKey), geniuisData);
}

int PlayerInfoMgr::getGeniusLevelByType(int group) const {
    // A group that was never updated counts as level 0.
    const int* level = geniuisData.Find(group);
    return level ? *level : 0;
}

void PlayerInfoMgr::SetLv(int value) {
    // A level beyond the rows of the table is ignored completely: no change, save or event.
    if (value > Tables::playerLv().Count())
        return;
    accountLevel = value;
    BdUnlockMgr::Instance().updateUnlockStr();
    SaveMgr::SetInt(KeyOf(levelKey), value);
    // Sent last, so handlers that read the level find it set, saved and counted in the unlocks.
    GlobalEvent::DispatchEvent(EMCommonEvent::PlayerLevelChange, {value});
}

// Only stores the amount; it neither raises the level nor sends an event.
void PlayerInfoMgr::SetExp(int value) {
    experience = value;
    SaveMgr::SetInt(KeyOf(experienceKey), value);
}

void PlayerInfoMgr::SetUid(std::string value) {
    // From here on `KeyOf` yields the new user's keys, while the other fields keep their values
    // until `init` reads them again.
    userId = std::move(value);
    SaveMgr::SetString(uidKey, userId);
}

void PlayerInfoMgr::SetUserName(std::string value) {
    name = std::move(value);
    SaveMgr::SetString(KeyOf(nameKey), name);
}

void PlayerInfoMgr::SetHeadUrl(std::string value) {
    picture = std::move(value);
    SaveMgr::SetString(KeyOf(pictureKey), picture);
}

} // namespace kestrun
