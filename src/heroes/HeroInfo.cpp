/*
 * Answers questions about a single hero record by passing its fields to the managers: its
 * configuration by kind, quality and star, its whereabouts by `id`.
 */
#include "heroes/HeroInfo.h"

#include "frame/LanguageMgr.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroBdLvConfigMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"

namespace kestrun {

namespace {

constexpr int inTeamText = 1073;
constexpr int onMissionText = 375;
constexpr int onPatrolText = 376;

} // namespace

const HeroConfigInfo& HeroInfo::Config() const {
    if (const auto* config = HeroConfigInfoMgr::Instance().getHeroInfoByHeroIdAndQualityAndStar(heroId, quality, star))
        return *config;
    throw std::out_of_range(fmt::format("there is no hero {} of quality {} and star {}", heroId, quality, star));
}

// The temporary record only carries the key for the lookup. It throws where no further star is
// configured.
const HeroConfigInfo& HeroInfo::NextStarConfig() const {
    return HeroInfo{.id = {}, .heroId = heroId, .quality = quality, .star = star + 1}.Config();
}

bool HeroInfo::GetInUse() const {
    return HeroDataMgr::Instance().InUse(id);
}

bool HeroInfo::GetInUseTaskOrPatrol() const {
    return HeroDataMgr::Instance().InUseTaskOrPatrol(id);
}

bool HeroInfo::GetInUseTask() const {
    return HeroDataMgr::Instance().InUseTask(id);
}

// The mission must be tested before the patrol, since GetInUseTaskOrPatrol is true for both and
// would name a mission a patrol.
std::string HeroInfo::GetUseString() const {
    if (BattleTeamMgr::Instance().isInBattleTeam(id))
        return LanguageMgr::GetValue(inTeamText);
    if (GetInUseTask())
        return LanguageMgr::GetValue(onMissionText);
    return GetInUseTaskOrPatrol() ? LanguageMgr::GetValue(onPatrolText) : std::string();
}

// Adds the price of each level already passed to the current progress. At `bdLevel` 3 with `bdExp`
// 20, and levels 1 and 2 costing 100 and 150, the result is 270. Levels without a configuration
// add nothing.
std::int64_t HeroInfo::bdUpgradeOfferExp() const {
    std::int64_t invested = bdExp;
    for (int passed = 1; passed < bdLevel; ++passed) {
        if (const auto* config = HeroBdLvConfigMgr::Instance().GetHeroBdLvConfigByQualityAndLevel(quality, passed))
            invested += config->needExp;
    }
    return invested;
}

} // namespace kestrun
