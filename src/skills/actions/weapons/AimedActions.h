#pragma once

#include "skills/actions/weapons/WeaponAction.h"

namespace kestrun {

// The weapons that pick their targets among the monsters.

/// Throws shuriken one after another: the first at the nearest monster, each other at a different one by chance.
class SkillAction_ShouLiJian final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Throws axes one after another, each at the nearest monster that has none coming, or else after the last.
class SkillAction_ZhanFu final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Calls shells down on monsters within `atkDistance` if they outnumber the shells, or else on random points.
class SkillAction_PaoHuoZhiYuan final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    std::vector<Vec2> PickTargets(const ExeActionInfo& shot, int count) const;
};

/// Puts `bulletNum` zones of gunfire on the screen, on monsters where it can. No bonus adds to them.
class SkillAction_JiaTeLin_Xian final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

} // namespace kestrun
