#pragma once

#include "skills/bullets/weapons/WeaponBullet.h"

namespace kestrun {

/// A weapon that rides on its caster until the fight ends, and is upgraded in place. A follower's works for the length
/// of the follower's window and then rests, unseen, for its cool-down.
class Companion : public WeaponBullet {
public:
    /// A weapon's plain form and its two evolved ones.
    static constexpr int formCount = 3;

    void OnStartFly(const ExeActionInfoPtr& info, const FlyArgs& o) override;
    void IUpdate(float dt) final;
    /// Takes on the context, and so the level, of a later shot. The time left to work or rest goes on.
    void Upgrade(const ExeActionInfoPtr& info);

protected:
    bool IsSpent() const { return exeActionInfo->bFollow && fDuration < 0; }
    /// Indexes `looks`.
    int Form() const;

    /// Called at the launch and after each upgrade.
    virtual void InitEff() = 0;
    virtual void Work(float dt) = 0;
    /// Called at the end of a rest.
    virtual void Wake() = 0;

    std::array<Ref<Node>, formCount> looks;

private:
    void ShowLook();
    void SkillCD();

    /// Seconds left to work.
    float fDuration = 0;
    bool bHideSkill = false;
};

} // namespace kestrun
