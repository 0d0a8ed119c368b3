#pragma once

#include "skills/actions/weapons/WeaponAction.h"

namespace kestrun {

// The weapons that fire the way their caster faces.

/// Throws kunai one after another, each a little astray.
///
/// Attributes: `bMo` (mounts `objFlying`, a turret, instead).
class SkillAction_KuWu final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    void Bind(Binder& asset) override;

    bool bMo = false;
};

/// Fires the coil gun's bolts one after another; only a lone bolt flies true.
///
/// Attributes: `bXian` (one `objFlyingXian` ahead and one behind instead), `bMo` (first mounts `objFlying`, a turret).
class SkillAction_DianCiQiang final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    void Bind(Binder& asset) override;

    bool bMo = false;
    bool bXian = false;
};

/// Fires two fans of bolts, `bulletGap` seconds apart. A fan leans half a step anticlockwise.
///
/// Attributes: `objFlying1` (the second fan's bolt), `fBulletCount`, `fBulletAngel` (degrees between two bolts).
class SkillAction_DianCiQiang_Mo final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    void Bind(Binder& asset) override;
    void FireFan(const ExeActionInfoPtr& exeInfo, const std::string& bolt) const;

    std::string objFlying1;
    int fBulletCount = 5;
    float fBulletAngel = 10;
};

/// Throws axes in pairs, one from each side of the caster.
///
/// Attributes: `fSL` and `fSR` (where they fly) and `fSL1` and `fSR2` (where they start, `fDistance` away), all in
/// degrees anticlockwise from the caster's right hand, so that 90 is straight ahead.
class SkillAction_ZhanFu_Mo final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    void Bind(Binder& asset) override;
    void ThrowAxe(const ExeActionInfoPtr& exeInfo, float startAngle, float flightAngle) const;

    float fSL = 0;
    float fSR = 0;
    float fSL1 = 45;
    float fSR2 = 135;
    float fDistance = 1;
};

/// Swings one nunchaku to the side that the caster faces, or one to each side.
class SkillAction_ShuangJieGun final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    void Swing(const ExeActionInfoPtr& exeInfo, Vec2 mirror) const;
};

} // namespace kestrun
