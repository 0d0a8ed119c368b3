#pragma once

#include "engine/base/Ref.h"

namespace kestrun {

class ActorBase;
class Node;
struct SkillCombat;

/// The colour of a floating number: a plain hit, a strong skill, a critical hit, a heal.
enum class EMBloodColor { White, Yellow, Red, Green };

enum class EMDamageType {
    /// A skill's hit, to which the skill's numbers apply.
    Bullet,
    /// A touch or a splash.
    Self,
    /// The same, through the receiver's defence.
    SelfReal
};

/// One hit, on its way through `DamageMgr` to the receiver's `DoDamage`.
struct DamageInfo {
    /// Empty for a splash that brings its damage with it.
    Ref<ActorBase> sender{};
    Ref<ActorBase> receiver{};
    /// The skill at its level, which a `Bullet` hit must name. The record is the skill table's own.
    const SkillCombat* skill = nullptr;
    /// What the receiver is knocked away from.
    Ref<Node> tranHit{};
    float fDamage = 0;
    EMBloodColor bloodColor = EMBloodColor::White;
    EMDamageType damageType = EMDamageType::Bullet;
    bool bRepel = true;
};

} // namespace kestrun
