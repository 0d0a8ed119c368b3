#pragma once

#include "frame/Singleton.h"
#include "heroes/HeroInfo.h"

#include <map>

namespace kestrun {

/// How much one property weighs in a hero's combat power.
struct CombatPowerConfig {
    std::string id;
    /// The additions are weighed, not the final value.
    bool isDivide = false;
    /// The additions to the hero's own skill piece are weighed apart, by `initFixed` and `initCft`.
    bool isOwnInit = false;
    /// Counts for followers too.
    bool isAll = false;
    float overallFixed = 0;
    float overallCft = 0;
    float initFixed = 0;
    float initCft = 0;
};

/// The combatPower table by property id, read once.
class CombatPowerMgr final : public SingletonBase<CombatPowerMgr> {
public:
    void Init() override;
    /// Null, and logged, for a property without a row.
    const CombatPowerConfig* getCombatPowerConfigById(std::string_view id) const;

private:
    std::map<std::string, CombatPowerConfig, std::less<>> dic;
};

/// Sums up a hero's or a team's strength in the one number that the team screens show.
class CombatPowerCalc {
public:
    CombatPowerCalc() = delete;

    /// 0 without a hero.
    static int CalcHeroCombatPower(const SharedHero& info, bool isCap);
    static int CalcTeamCombatPower(int teamId);
};

} // namespace kestrun
