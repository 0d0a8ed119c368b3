#pragma once

#include "skills/actions/SkillActionBase.h"

namespace kestrun {

/// A monster's skill that throws something.
///
/// Attributes: `objFlying`.
class MonsterShotAction : public SkillActionBase {
protected:
    void Bind(Binder& asset) override;

    std::string objFlying;
};

/// Throws `bulletNum` cleavers at once: the first the way the monster faces, the others roughly so.
class SkillAction_M_CaiDaoXuanZhuan : public MonsterShotAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// The same throw, for a skill whose cleavers do not split.
class SkillAction_M_CaiDaoZheFan final : public SkillAction_M_CaiDaoXuanZhuan {};

/// Fires `atkNum` fans, `bulletGap` seconds apart. `shotAgl` holds, in whole degrees, the fan's arc, the step between
/// its shots and, if it has a third field, the turn from one fan to the next.
///
/// Attributes: `fAdd` (degrees added to every shot; -90 aims the fan the way the monster faces).
class SkillAction_M_DanMu final : public MonsterShotAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;

private:
    void Bind(Binder& asset) override;
    void FireVolley(const ExeActionInfoPtr& exeInfo, int arc, int step, int turn) const;

    float fAdd = 0;
};

/// Sends `atkNum` homing shots after the leader, `bulletGap` seconds apart.
class SkillAction_M_GenZong final : public MonsterShotAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

} // namespace kestrun
