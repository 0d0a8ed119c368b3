#pragma once

#include "skills/runners/SkillAble.h"

namespace kestrun {

class ActorPlayerFollow;

/// A follower's runner, which casts only during windows whose length and pause are the follower's.
class SkillAbleFollow final : public SkillAble {
public:
    using SkillAble::AddSkill;
    using SkillAble::StartSkill;

    void AddSkill(const std::string& skillID, int level) override;
    /// Opens a window, with every skill ready. Does nothing once the fight is over.
    void StartSkill();

    /// Told whether a window is open, the follower's place in the chain, and 1.
    Callback<bool, int, float> funSKillRunState;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void CompleteContext(ExeActionInfo& context) const override;

    ActorPlayerFollow& Follower() const;

    /// Seconds left of the open window.
    float fDurationTime = 0;
    bool bDuration = false;
};

} // namespace kestrun
