#pragma once

#include "engine/base/ClassRegistry.h"
#include "skills/ExeActionInfo.h"
#include "skills/effects/EffectMgr.h"

#include <functional>

namespace kestrun {

/// Knows how to release one shot of a skill. It is made from an asset, an XML file whose root tag is the registered
/// class; each holder has its own, which the shots under way keep alive after a level-up has replaced it.
///
///     <SkillAction_ChuiZi objFlying="Bullets/ChuiZi">
///       <effectPlayInfoEff objEff="Effects/Blast" fDuration="0.5" emPosRelativeType="SelfPosition"/>
///     </SkillAction_ChuiZi>
class SkillActionBase : public Object {
public:
    /// Makes the action that the record's `bulletEft` names. A missing or faulty asset throws.
    static std::shared_ptr<SkillActionBase> Load(const SkillCombat& record);

    virtual void Do(const ExeActionInfoPtr& exeInfo) = 0;
    const SkillCombat& Skill() const { return *skill; }

    std::string strSkillID;
    int iSkillLevel = 0;
    /// The cool-down, in seconds, at the time that a hero was given the skill.
    float fCDTime = 0;
    EffectMgr::EffectPlayInfo effectPlayInfoEff;

protected:
    /// Takes the subclass's values from the asset's attributes.
    virtual void Bind(Binder& /*asset*/) {}

    /// Runs a step of the shot after `delay` scaled seconds, never inside this call and even during a pause, unless the
    /// fight ends first. The context and the action live until then, so the step may capture `this`.
    static void Later(const ExeActionInfoPtr& exeInfo, float delay, std::function<void()> step);

private:
    const SkillCombat* skill = nullptr;
};

} // namespace kestrun
