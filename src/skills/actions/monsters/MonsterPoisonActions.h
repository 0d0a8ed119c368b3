#pragma once

#include "skills/actions/SkillActionBase.h"

namespace kestrun {

class FlyingObject;

/// A monster's skill that spills poison.
///
/// Attributes: `objDu`.
class MonsterPoisonAction : public SkillActionBase {
protected:
    FlyingObject& Spill(const ExeActionInfoPtr& exeInfo, Vec2 offset = {}) const;

private:
    void Bind(Binder& asset) override;

    std::string objDu;
};

/// Scatters `bulletNum` pools within `atkDistance`.
class SkillAction_M_DuWuPenShe final : public MonsterPoisonAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

/// Leaves one pool where the monster stands.
class SkillAction_M_SiWangFangDu final : public MonsterPoisonAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override { Spill(exeInfo); }
};

/// Makes the monster leave a trail.
class SkillAction_M_XingZouFangDu final : public MonsterPoisonAction {
public:
    void Do(const ExeActionInfoPtr& exeInfo) override;
};

} // namespace kestrun
