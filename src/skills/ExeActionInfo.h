#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kestrun {

class ActorBase;
class Node;
class SkillActionBase;
struct SkillCombat;

/// A runner's request for one cast.
struct SkillExeInfo {
    std::shared_ptr<SkillActionBase> exeSkill;
    /// A monster may be dead, pooled or reused by the time that its bullets land.
    Ref<ActorBase> self;
    /// The leader for a monster's cast; from the first hit on, whoever the latest hit damaged.
    Ref<ActorBase> target;
};

/// What one shot's delayed steps and flying objects share. It lives, and keeps its action alive, as long as they do.
struct ExeActionInfo {
    ActorBase& Caster() const;
    /// The record of the action's skill and level.
    const SkillCombat& Skill() const;

    SkillExeInfo skillInfo;
    /// The resource path of the template that the shot fires.
    std::string objFly;
    Ref<Node> objHit;
    /// Cast by a follower, which fires for `fDuration` seconds and then rests for `fCD`.
    bool bFollow = false;
    float fCD = 0;
    float fDuration = 0;
    /// The angle of the shot's orbiting bullets.
    float fWCLYRunAngle = 0;
    std::uint32_t iEnemyLayerMask = 0;
};

using ExeActionInfoPtr = std::shared_ptr<ExeActionInfo>;

} // namespace kestrun
