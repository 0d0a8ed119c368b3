#pragma once

#include "skills/actions/weapons/WeaponAction.h"

namespace kestrun {

// The weapons that ride on their caster or surround it.

/// Gives the caster its force field, or brings the one that it has up to date.
class SkillAction_FangHuZhao final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Gives the caster its hover drone, or re-arms the one that it has.
class SkillAction_XuanTingWuRenJi final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Mounts a gatling, which fires by itself.
///
/// Attributes: `objShooter`.
class SkillAction_JiaTeLin final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override { Mount(exeInfo); }

private:
    void Bind(Binder& asset) override;
};

/// Mounts an icicle spinner, which fires by itself.
class SkillAction_YeDanPenSheQi_Xian final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override { Mount(exeInfo); }
};

/// Lights a ring of fires at `atkDistance`, or further out if they need the room.
class SkillAction_HuoQiang final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Sets evenly spaced orbs circling.
class SkillAction_WanCiLingYu final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

} // namespace kestrun
