#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "skills/ExeActionInfo.h"

#include <optional>

namespace kestrun {

/// Owns the skills of the actor on its node, and casts each again whenever its cycle has run out. This class is the
/// leader's; it lives as long as the fight.
class SkillAble : public Component {
public:
    /// Gives a weapon or support piece at this level, in place of any other level of it.
    virtual void AddSkill(const std::string& skillID, int level);
    /// A one-shot skill is cast at once; a repeating one in the next frame, or when its running cycle ends.
    virtual void AddSkill(const std::shared_ptr<SkillActionBase>& skill);
    /// Casts now, unless the runner is switched off.
    void StartSkill(const SkillExeInfo& exeInfo);

    bool IsHasSkill(const std::string& s) const { return dicHasSkill.Contains(s); }
    /// Whether `StartSkill` has ever cast. Whether the runner is switched on is `Component::IsRunning`.
    bool IsRunning() const { return skillExeInfo.exeSkill != nullptr; }

    /// Stores the owned pieces, for resuming an interrupted fight.
    void SaveRestoration() const;
    /// Gives the stored pieces to the leader, and so the followers their weapons' levels.
    void LoadRestoration();

    /// The owned pieces and their levels, in the order in which they were first given.
    OrderedMap<std::string, int> dicHasSkill;

protected:
    /// A repeating skill. Times are in seconds.
    struct Cycle {
        std::shared_ptr<SkillActionBase> action;
        float length = 0;
        /// Empty while the skill is ready.
        std::optional<float> timeLeft{};
        /// How long a monster has been watched for being stuck.
        float stayTime = 0;
    };

    void WhenStarted() override;
    /// Adds what only this kind of runner knows to the context of a cast.
    virtual void CompleteContext(ExeActionInfo& /*context*/) const {}

    ActorBase& Actor();
    /// Gives false, and logs it, if no weapon or support piece fits.
    bool GivePiece(const std::string& skillID, int level);
    /// Null if no repeating skill has the id.
    Cycle* FindCycle(const std::string& skillID);
    void RunCycles();
    /// Casts the skill and begins its next cycle.
    void Cast(Cycle& cycle, Ref<ActorBase> target);

    std::vector<Cycle> vecSkillInfo;

private:
    void EachFrame() override;
    void DoSkillAction(const SkillExeInfo& exeInfo);
    float CycleLength(const SkillActionBase& action);

    /// The latest cast.
    SkillExeInfo skillExeInfo;
    Ref<ActorBase> actorBase;
};

} // namespace kestrun
