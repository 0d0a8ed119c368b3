#pragma once

#include "frame/Singleton.h"

#include <map>
#include <optional>

namespace kestrun {

/// A monster's numbers in one batch of one level.
struct LevelMonsterInfo {
    std::string strLevelId;
    int iLotNum = 0;
    std::string strMonsterId;
    /// With a level, the hit points and the attack come from the catalogue instead.
    std::optional<int> iMonsterLv;
    /// In hundredths of a unit a second.
    float fSpeed = 0;
    float fAtk = 0;
    float fHp = 0;
    std::vector<std::string> skillIds;
    float fImgScale = 1;
    /// The kind of gem that it drops.
    std::string strExpType;
};

/// A monster's row of the catalogue.
struct LevelMonsterLvInfo {
    float fAtk = 0;
    float fAtkGrow = 0;
    float fHP = 0;
    float fHPGrow = 0;
    /// Its template.
    std::string imgUrl;
};

/// Every level's monster rows and the monster catalogue, parsed once for the spawns to look up.
class MonsterSnap final : public Singleton<MonsterSnap> {
public:
    void Init() override;

    // These log a miss and give null.
    const LevelMonsterInfo* GetInfoByLLM(std::string_view level, int lot, std::string_view monsterId) const;
    const LevelMonsterLvInfo* GetLVInfoByID(std::string_view id) const;
    /// Throws on a miss.
    const LevelMonsterLvInfo& Catalogued(std::string_view id) const;

    std::map<std::string, LevelMonsterInfo, std::less<>> dicMonster;
    std::map<std::string, LevelMonsterLvInfo, std::less<>> dicMonsterLv;
};

} // namespace kestrun
