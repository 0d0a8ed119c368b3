#pragma once

#include <vector>

namespace kestrun {

class SkillBase;
enum class LifeSkillId;
enum class materialsKey;
struct MaterialNumModel;

/// What is added to one material of a mission's rewards: first the rate, then the fixed amount.
struct TaskRewardAddition {
    materialsKey key{};
    float addRateNum = 0;
    int addFixedNum = 0;
};

/// The bonuses that VIP and a group of heroes bring to one mission; see `SuddenTaskMgr::GetTaskAddtion`.
struct TaskAddtion {
    /// Makes the entry if there is none. The reference lasts until the next call.
    TaskRewardAddition& GetAddtion(materialsKey key);
    /// Ignores the life skills that have no bearing on missions.
    void AddSkillBase(LifeSkillId lifeSkillId, const SkillBase& skillBase);
    /// The reward's amount with its additions, not yet cut to a whole number.
    float Raise(const MaterialNumModel& reward) const;

    /// The share of the run time that is saved.
    float TimeDown = 0;
    /// The chance of success, which nothing lowers.
    float Success = 1;
    std::vector<TaskRewardAddition> RewardAddition;
};

} // namespace kestrun
