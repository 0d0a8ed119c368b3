/*
 * Reaches the caster and the skill record through skillInfo, whose self and exeSkill must be set
 * first.
 */
#include "skills/ExeActionInfo.h"

#include "fight/actors/ActorBase.h"
#include "skills/actions/SkillActionBase.h"

namespace kestrun {

ActorBase& ExeActionInfo::Caster() const {
    return *skillInfo.self;
}

const SkillCombat& ExeActionInfo::Skill() const {
    return skillInfo.exeSkill->Skill();
}

} // namespace kestrun
