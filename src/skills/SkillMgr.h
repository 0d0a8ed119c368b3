#pragma once

#include "engine/base/Math.h"
#include "skills/ExeActionInfo.h"

#include <vector>

namespace kestrun {

enum class PropertyId;

/// The figures with which an actor casts a skill: the record's, its growth's, and the actor's property additions where
/// the skill accepts them. All but the cool-down, the duration and the fixed extra damage throw for a skill that has no
/// growth record.
class SkillMgr {
public:
    /// Completes the context and releases the shot.
    static void DoAction(const ExeActionInfoPtr& exeInfo);

    static int GetBulletNum(const ActorBase& ac, const SkillCombat& skill);
    static float GetBulletSpeed(const ActorBase& ac, const SkillCombat& skill);
    static float GetSkillAtk(const ActorBase& ac, const SkillCombat& skill);
    static float GetSkillAtkCft(const ActorBase& ac, const SkillCombat& skill);
    static float GetSkillExtraDamage(const ActorBase& ac, const SkillCombat& skill);
    static float GetSkillExtraDamageFixed(const ActorBase& ac, const SkillCombat& skill);
    static int GetBulletPenetrateCount(const ActorBase& ac, const SkillCombat& skill);
    static float GetRepel(const ActorBase& ac, const SkillCombat& skill);
    /// In seconds, and never negative.
    static float GetSkillCD(const ActorBase& ac, const SkillCombat& skill);
    static float GetSkillDuration(const ActorBase& ac, const SkillCombat& skill);
    static float GetSkillScale(const ActorBase& ac, const SkillCombat& skill);
    /// Whether additions to the property reach the skill.
    static bool isEffect(PropertyId effectId, const SkillCombat& skill);

    /// `bc` points within `radius`, at least `inteval` apart where that can be done: monsters on the screen first.
    static std::vector<Vec2> GetInScreenPoss(Vec2 origin, int bc, float radius, float inteval);
    /// Reversed for a skill that fires backwards.
    static Vec2 GetAtkDir(Vec2 curForward, const SkillCombat& sc);
};

} // namespace kestrun
