#pragma once

#include "skills/actions/weapons/WeaponAction.h"

namespace kestrun {

// The weapons that fire without regard to facing or monsters.

/// Lobs hammers one after another. `shotAgl` holds the least and the most of the push sideways, the push up being 1.
class SkillAction_ChuiZi final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Sends out a ring of hammers at once.
class SkillAction_ChuiZi_Mo final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Shoots arrows one after another in random directions.
class SkillAction_GongJian : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override { Scatter(exeInfo, BulletCount(*exeInfo)); }

protected:
    void Scatter(const ExeActionInfoPtr& exeInfo, int count) const;
};

/// Throws shields as the bow shoots, except that no bonus adds to the evolved ones.
class SkillAction_DunPai final : public SkillAction_GongJian {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Launches fireballs one after another: the first straight up, the others anywhere.
class SkillAction_HuoQiuFaSheQi final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Sends drones off at once, in directions that `HeadingSpread` keeps apart. Only the first is heard.
class SkillAction_ZiBaoWuRenJi final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Starts one spray, pointing up, or one cloud.
class SkillAction_YeDanPenSheQi final : public WeaponAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override { Release(exeInfo, {.direction = {0, 1}}); }
};

} // namespace kestrun
