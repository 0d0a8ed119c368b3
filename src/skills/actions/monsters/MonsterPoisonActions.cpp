/*
 * Spills poison as flying objects that start at the caster, either scattered around it or hung on
 * it as a trail.
 */
#include "skills/actions/monsters/MonsterPoisonActions.h"

#include "engine/scene/Binder.h"
#include "fight/actors/ActorBase.h"
#include "skills/Heading.h"
#include "skills/bullets/BulletMgr.h"
#include "skills/bullets/FlyingObject.h"

namespace kestrun {

REGISTER_CLASS(SkillAction_M_DuWuPenShe);
REGISTER_CLASS(SkillAction_M_SiWangFangDu);
REGISTER_CLASS(SkillAction_M_XingZouFangDu);

void MonsterPoisonAction::Bind(Binder& asset) {
    asset.Value("objDu", objDu);
}

FlyingObject& MonsterPoisonAction::Spill(const ExeActionInfoPtr& exeInfo, Vec2 offset) const {
    // Names the poison as the shot's flying object before the flight starts with this context.
    exeInfo->objFly = objDu;
    FlyingObject& poison = BulletMgr::Instance()->GenarateBullet(objDu, exeInfo->Caster().Position() + offset);
    poison.OnStartFly(exeInfo, {});
    return poison;
}

void SkillAction_M_DuWuPenShe::Do(const ExeActionInfoPtr& exeInfo) {
    // Takes the record's plain count, without growth or additions; 0 spills nothing.
    for (int i = 0; i < Skill().bulletNum; ++i)
        Spill(exeInfo, RandomOffset(Skill().atkDistance));
}

void SkillAction_M_XingZouFangDu::Do(const ExeActionInfoPtr& exeInfo) {
    Node& trail = Spill(exeInfo).GetNode();
    trail.SetParent(exeInfo->Caster().GetNode(), true);
    // Comes after the change of parent, so that the zero is relative to the caster and the trail
    // moves along with it.
    trail.SetPosition({});
}

} // namespace kestrun
