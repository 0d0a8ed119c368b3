#pragma once

#include "frame/Singleton.h"
#include "skills/SkillCombat.h"

namespace kestrun {

/// Answers what the level-up offer and the fight's windows ask about skill pieces. What the leader owns can only be
/// asked during a fight.
class SkillInfoManager final : public Singleton<SkillInfoManager> {
public:
    bool haveSkill(const std::string& bdId) const;
    /// 0 for a piece that the leader does not own.
    int getSkillLv(const std::string& bdId) const;
    /// Whether an owned weapon has evolved. Throws if it is not owned.
    bool isBdMaxLevel(const std::string& bdId) const;
    /// Throws if the support piece is not owned.
    bool isSupBdMaxLevel(const std::string& id) const;

    /// The highest level short of evolving.
    int getMaxLv(const std::string& id) const;
    /// Whether a weapon's next step from this level is to evolve.
    bool isChangeLv(const std::string& id, int lv) const;
    const SkillCombat& getSkillConfigByIdAndLv(const std::string& id, int lv) const;
    /// The records above `lv`, in rising order.
    std::vector<const SkillCombat*> getChangeSkillInfo(const std::string& id, int lv) const;
};

} // namespace kestrun
