/*
 * Parses the level monsters and the catalogue into two maps, from which lookups are then answered
 * without touching the tables. `Init` must run after the tables are loaded and before the first
 * lookup. Lookups return pointers into the maps, valid while the entries stay.
 */
#include "fight/actors/MonsterSnap.h"

#include "engine/app/Log.h"
#include "levels/LevelTables.h"
#include "tables/keys/levelCfg.h"
#include "tables/keys/monsterLv.h"

namespace kestrun {
namespace {

LevelMonsterInfo ReadMonster(const TableRow<monsterType>& row) {
    LevelMonsterInfo info;
    info.strLevelId = row.Text(monsterType::levelId);
    info.iLotNum = row.Int(monsterType::lotNum);
    info.strMonsterId = row.Text(monsterType::monsterId);
    // A blank cell must leave the level unset: a 0 would count as a level and send the reader to
    // the catalogue.
    if (!row.Text(monsterType::monsterLv).empty())
        info.iMonsterLv = row.Int(monsterType::monsterLv);
    info.fSpeed = row.Float(monsterType::speed);
    info.fAtk = row.Float(monsterType::atk);
    info.fHp = row.Float(monsterType::hp);
    info.skillIds = row.List(monsterType::skillId, ',');
    // A cell of "A,,B" ends as A and B.
    std::erase(info.skillIds, "");
    info.fImgScale = row.Float(monsterType::imgScale);
    info.strExpType = row.Text(monsterType::powerType);
    return info;
}

} // namespace

void MonsterSnap::Init() {
    for (const auto& mode : Tables::levelCfg().Rows()) {
        for (int chapter = 1; chapter <= mode.Int(levelCfgType::chapterNum); ++chapter) {
            // The row's name is the key that `MakeMonsterKey` has to rebuild; a repeated name
            // overwrites the earlier row.
            for (const auto& row : Tables::monster().GetDDataObjByChapter(MakeLevelSet(chapter, mode.Name())))
                dicMonster[row.Name()] = ReadMonster(row);
        }
    }
    for (const auto& row : Tables::monsterLv().Rows()) {
        // Filled by position, so the order must match the struct's fields; swapped floats would
        // still compile.
        dicMonsterLv[row.Name()] = {row.Float(monsterLvType::atk), row.Float(monsterLvType::atkGrow),
                                    row.Float(monsterLvType::hp), row.Float(monsterLvType::hpGrow),
                                    row.Text(monsterLvType::imgUrl)};
    }
}

const LevelMonsterInfo* MonsterSnap::GetInfoByLLM(std::string_view level, int lot, std::string_view monsterId) const {
    // The key takes the lot last, unlike this method's parameters.
    const std::string key = MakeMonsterKey(level, monsterId, lot);
    if (const auto found = dicMonster.find(key); found != dicMonster.end())
        return &found->second;
    Log::Error("MonsterSnap:: 缺少怪物信息: {}", key);
    return nullptr;
}

const LevelMonsterLvInfo* MonsterSnap::GetLVInfoByID(std::string_view id) const {
    if (const auto found = dicMonsterLv.find(id); found != dicMonsterLv.end())
        return &found->second;
    Log::Error("MonsterSnap:: 缺少怪物等级信息: {}", id);
    return nullptr;
}

const LevelMonsterLvInfo& MonsterSnap::Catalogued(std::string_view id) const {
    // A miss is logged before it throws.
    if (const LevelMonsterLvInfo* info = GetLVInfoByID(id))
        return *info;
    throw std::out_of_range(fmt::format("the catalogue has no monster {}", id));
}

} // namespace kestrun
