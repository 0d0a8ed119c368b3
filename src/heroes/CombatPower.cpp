/*
 * Turns a hero's properties into one whole number by weighing them with the combatPower table.
 * CombatPowerMgr loads the rows into a map, and CombatPowerCalc walks the property ids, looks up
 * the weights of each and adds up two shares: the overall one and the one of the hero's own skill
 * piece. A team's number is the sum over its taken seats, where the seat decides whether a hero
 * counts as captain.
 */
#include "heroes/CombatPower.h"

#include "engine/app/Log.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "skills/properties/ActorPropertyCommon.h"
#include "tables/keys/combatPower.h"

#include <cmath>

namespace kestrun {

namespace {

// With `isOwnInit` set, the own skill piece is left out here, because InitialWeaponPower weighs it
// and it would otherwise count twice. With `isDivide`, a rate of 0.5 and a flat 30 under weights
// of 100 and 2 give 0.5 * 100 + 30 * 2 = 110.
float OverallPower(const PropertyAddCommon& properties, PropertyId id, const CombatPowerConfig& weights) {
    const bool withInitialWeapon = !weights.isOwnInit;
    if (!weights.isDivide)
        return properties.getProperty(id, withInitialWeapon, true) * weights.overallFixed;
    const auto added = [&](bool isRate) { return properties.getPropertyAddById(id, withInitialWeapon, isRate); };
    return added(true) * weights.overallCft + added(false) * weights.overallFixed;
}

float InitialWeaponPower(const PropertyAddCommon& properties, PropertyId id, const CombatPowerConfig& weights) {
    if (!weights.isOwnInit)
        return 0;
    const auto added = [&](bool isRate) {
        return properties.getInitAdd(id, PropertyAddType::Base, isRate) +
               properties.getInitAdd(id, PropertyAddType::NoBase, isRate);
    };
    return added(true) * weights.initCft + added(false) * weights.initFixed;
}

} // namespace

REGISTER_CLASS(CombatPowerMgr);

void CombatPowerMgr::Init() {
    using enum combatPowerType;
    for (const auto& row : Tables::combatPower().Rows()) {
        dic[row.Name()] = {.id = row.Name(),
                           .isDivide = row.Flag(isDivide),
                           .isOwnInit = row.Flag(isOwnInitial),
                           .isAll = row.Flag(isOwnPlayers),
                           .overallFixed = row.Float(overallFixed),
                           .overallCft = row.Float(overallPercentage),
                           .initFixed = row.Float(initialFixed),
                           .initCft = row.Float(initialPercentage)};
    }
}

// The pointer leads into the map and stays valid while the entry exists, since map nodes do not
// move.
const CombatPowerConfig* CombatPowerMgr::getCombatPowerConfigById(std::string_view id) const {
    if (const auto found = dic.find(id); found != dic.end())
        return &found->second;
    Log::Error("缺少对应的id配置:{}", id);
    return nullptr;
}

int CombatPowerCalc::CalcHeroCombatPower(const SharedHero& info, bool isCap) {
    if (!info)
        return 0;
    const PropertyAddCommon properties = ActorPropertyCommon::getPropertyAdd(*info);
    float sum = 0;
    for (int index = 0; index < propertyCount; ++index) {
        const auto id = static_cast<PropertyId>(index);
        const CombatPowerConfig* weights = CombatPowerMgr::Instance().getCombatPowerConfigById(PropertyIdText(id));
        // A property without a row adds nothing, and one without `isAll` adds only for the
        // captain.
        if (weights && (weights->isAll || isCap))
            sum = sum + OverallPower(properties, id, *weights) + InitialWeaponPower(properties, id, *weights);
    }
    // Rounded down once, after the summing, so shares of 10.6 and 10.6 give 21 and not 20.
    return static_cast<int>(std::floor(sum));
}

int CombatPowerCalc::CalcTeamCombatPower(int teamId) {
    int total = 0;
    for (const TeamHeroInfo& seat : BattleTeamMgr::Instance().getTeamList(teamId)) {
        const bool isCaptain = seat.index == BattleTeamMgr::captainSeat;
        // Each hero is rounded before it is added, so the total matches the sum of the heroes' own
        // numbers. A seat whose hero is no longer owned yields null and adds 0.
        total += CalcHeroCombatPower(HeroDataMgr::Instance().getHeroInfo(seat.id), isCaptain);
    }
    return total;
}

} // namespace kestrun
