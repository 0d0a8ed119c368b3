#pragma once

#include "skills/actions/SkillActionBase.h"
#include "skills/bullets/FlyingObject.h"

namespace kestrun {

/// The action of a hero's weapon, with the ways of releasing a bullet that they share.
///
/// Attributes: `objFlying`, and `objFlyingXian` where an enhanced bullet has a template of its own.
class WeaponAction : public SkillActionBase {
protected:
    void Bind(Binder& asset) override;

    /// The bullets of one shot, with the caster's bonuses.
    int BulletCount(const ExeActionInfo& shot) const;
    /// Draws which of `count` bullets is the enhanced one; -1 for none.
    int DrawEnhanced(int count) const;
    /// Runs the step of bullet number `index`, which comes `bulletGap` seconds after the one before.
    void Stagger(const ExeActionInfoPtr& shot, int index, std::function<void()> step) const;

    /// Starts the plain or the enhanced template, as `values` say, where the caster is now.
    void Release(const ExeActionInfoPtr& shot, const FlyArgs& values = {}) const;
    void ReleaseAt(const ExeActionInfoPtr& shot, Vec2 position, const FlyArgs& values = {}) const;
    /// Starts `objFlying` as a child of the caster, with the caster's heading as its `angle`.
    void Mount(const ExeActionInfoPtr& shot, Vec2 offset = {}) const;

    std::string objFlying;
    std::string objFlyingXian;
};

} // namespace kestrun
