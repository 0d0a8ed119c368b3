/*
 * Turns a hit's sender, skill and receiver into a damage and a colour, written into the same
 * `DamageInfo` that it returns. `calcDamage` gathers the sender's side from the skill or from the
 * sender's own attack, takes off the defence, and rolls for a critical hit last, so that it
 * multiplies the whole damage and its red replaces yellow.
 */
#include "fight/actors/DamageMgr.h"

#include "engine/app/Random.h"
#include "fight/actors/ActorBase.h"
#include "skills/SkillCombat.h"
#include "skills/SkillMgr.h"
#include "tables/keys/commonCfg.h"

namespace kestrun {
namespace {

constexpr float critScale = 10000;

/// The table's figure that every hit reads, parsed once: the tables stay as they were loaded until the app ends.
struct DamageFigures final : Service {
    float yellowAbove = Tables::commonCfg().Float(commonCfgKey::A1, commonCfgType::fontClr);
};

/// What the sender brings to a hit.
struct Attack {
    float atk = 0;
    float cft = 0;
    float extra = 0;
    float extraFixed = 0;
    float crit = 0;
};

// The fields left out stay 0, so `BaseCft` alone scales the attack.
Attack OwnAttack(const ActorBase& sender) {
    return {.atk = sender.getBaseProperty(PropertyId::Atk, false, true),
            .crit = sender.getProperty(PropertyId::CritRate, false, true)};
}

Attack SkillAttack(const ActorBase& sender, const SkillCombat& skill) {
    return {.atk = SkillMgr::GetSkillAtk(sender, skill),
            .cft = SkillMgr::GetSkillAtkCft(sender, skill),
            .extra = SkillMgr::GetSkillExtraDamage(sender, skill),
            .extraFixed = SkillMgr::GetSkillExtraDamageFixed(sender, skill),
            .crit = sender.getProperty(PropertyId::CritRate, skill.skillId == sender.baseProperty.initialBd, true)};
}

} // namespace

float DamageMgr::fCol() {
    return Use<DamageFigures>().yellowAbove;
}

DamageInfo& DamageMgr::calcDamage(DamageInfo& info) {
    const ActorBase& sender = *info.sender;
    const bool isSkill = info.damageType == EMDamageType::Bullet;
    if (isSkill && !info.skill)
        throw std::invalid_argument("a bullet's hit names no skill");
    const Attack attack = isSkill ? SkillAttack(sender, *info.skill) : OwnAttack(sender);
    // `SelfReal` skips the defence.
    const float defence =
        info.damageType == EMDamageType::SelfReal ? 0 : info.receiver->getProperty(PropertyId::Defense, true, true);

    // With attack 100, coefficient 0.5, fixed attack 20 and defence 30, the force is 140; an extra
    // share of 0.2 and fixed extra damage of 10 make 178, or 267 when critical. Nothing stops at
    // 0.
    const float force = attack.atk * (attack.cft + BaseCft) + sender.battleAdd.getFixedAdd(PropertyId::Atk) - defence;
    info.fDamage = attack.extraFixed + sender.baseProperty.fixedHarm +
                   force * (attack.extra + sender.baseProperty.ExtraDamage + 1);
    info.bloodColor = attack.cft > fCol() ? EMBloodColor::Yellow : EMBloodColor::White;
    // A rate of 0.25 wins on rolls up to 2500.
    if (Random::Range(0.f, critScale) <= attack.crit * critScale) {
        info.fDamage *= CriticalTimes;
        info.bloodColor = EMBloodColor::Red;
    }
    return info;
}

} // namespace kestrun
