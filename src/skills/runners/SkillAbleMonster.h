#pragma once

#include "skills/runners/SkillAble.h"

namespace kestrun {

/// A monster's runner, made anew at each spawn. It casts at the leader every `shotGap` seconds, sooner when the monster
/// is stuck and not at all while it is frozen, and holds the skills that go off at its death.
class SkillAbleMonster final : public SkillAble {
public:
    using SkillAble::AddSkill;

    void AddSkill(const std::shared_ptr<SkillActionBase>& skill) override;
    /// Casts each death skill once.
    void ExeDeath();

private:
    void WhenStarted() override;
    void EachFrame() override;

    /// Takes this frame off the cycle, and gives whether that ends it.
    bool CountDown(Cycle& cycle);
    /// Also moves the measurement on by this frame.
    bool IsStay(Cycle& cycle);

    std::vector<std::shared_ptr<SkillActionBase>> vecDeathExe;
    /// Where the monster stood when the measurement began.
    Vec2 vStayPos;
};

} // namespace kestrun
