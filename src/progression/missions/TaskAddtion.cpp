/*
 * Gathers bonuses as plain sums, one share for the run time and one entry for each material, and
 * applies an entry to a reward only in Raise. The order in which skills are added therefore
 * carries no meaning.
 */
#include "progression/missions/TaskAddtion.h"

#include "heroes/config/LifeSkill.h"
#include "items/MaterialNumModel.h"
#include "tables/keys/materials.h"

#include <algorithm>

namespace kestrun {

TaskRewardAddition& TaskAddtion::GetAddtion(materialsKey key) {
    const auto found = std::ranges::find(RewardAddition, key, &TaskRewardAddition::key);
    return found != RewardAddition.end() ? *found : RewardAddition.emplace_back(TaskRewardAddition{key});
}

void TaskAddtion::AddSkillBase(LifeSkillId lifeSkillId, const SkillBase& skillBase) {
    const auto addTo = [&](materialsKey material) {
        TaskRewardAddition& addition = GetAddtion(material);
        addition.addRateNum += skillBase.addRateNum;
        addition.addFixedNum += skillBase.addFixedNum;
    };
    switch (lifeSkillId) {
    case LifeSkillId::ReduceSuddenTime:
    case LifeSkillId::ForceReduceSuddenTime:
        // Only the rate shortens the run; a fixed amount on these skills is not used.
        TimeDown += skillBase.addRateNum;
        break;
    case LifeSkillId::RelicCollectRate:
    case LifeSkillId::RelicCollectFixed:
    case LifeSkillId::ForceRelicCollect:
        addTo(materialsKey::mtl006);
        break;
    case LifeSkillId::PatrolGoldAddFixed:
        addTo(materialsKey::matCoin);
        break;
    default:
        break;
    }
}

float TaskAddtion::Raise(const MaterialNumModel& reward) const {
    const auto amount = static_cast<float>(reward.TotalNum());
    const auto addition = std::ranges::find(RewardAddition, reward.Key, &TaskRewardAddition::key);
    if (addition == RewardAddition.end())
        return amount;
    // The fixed part is not raised by the rate: 100 with a rate of 0.25 and a fixed 10 becomes
    // 135.
    return (addition->addRateNum + 1) * amount + static_cast<float>(addition->addFixedNum);
}

} // namespace kestrun
