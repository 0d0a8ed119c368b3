#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"
#include "heroes/config/LifeSkill.h"
#include "heroes/config/PanelEffect.h"
#include "progression/HeroGroup.h"

namespace kestrun {

enum class materialsKey;
struct MaterialNumModel;

enum class PatrolCollectType {
    /// The time since the last collection.
    normal = 1,
    /// The fixed span that a video pays.
    quick = 2
};

/// In the order of the level's base award.
using PatrolAmounts = OrderedMap<materialsKey, std::int64_t>;

/// The idle patrol, whose heroes earn materials in real time and turn up missions. The main page drives it. A team is
/// the instance ids of its heroes joined by ","; ids of heroes that are gone are skipped.
class PatrolMgr final : public SingletonBase<PatrolMgr> {
public:
    void Init() override;

    bool HasTeam() const { return !patrolHeroIds.empty(); }
    bool isInPatrolTeam(std::string_view id) const;
    /// Whether these are the patrol's heroes, in any order.
    bool isSame(std::string_view heroIds) const;
    /// First collects for the old team.
    void updatePatrolHeroIds(std::string heroIds);

    /// What one hero without bonuses earns in a payout period, by the last level passed.
    PatrolAmounts getPatrolCollect() const;
    /// What that team would earn in a payout period; empty for no team.
    PatrolAmounts getPatrolResourcesSpeed(std::string_view heroes) const;
    /// What a collection would pay now; empty for no team.
    PatrolAmounts getPatrolResources(PatrolCollectType type) const;
    /// The most seconds that a collection pays for.
    std::int64_t getPatrolMaxTime() const;
    /// Not capped, and negative if the clock was set back.
    std::int64_t SecondsSinceCollection() const;
    static int QuickPatrolSeconds();
    /// Each amount `times` over, up to the most that one grant can hold.
    static std::vector<MaterialNumModel> AsRewards(const PatrolAmounts& amounts, int times = 1);

    /// The bonuses of the forces in a group, in which several copies of a kind count once.
    static LifeSkills getForceSkill(const HeroConfigs& heroes);
    static LifeSkills getForceSkill(std::string_view heroes) { return getForceSkill(ConfigsOfGroup(heroes)); }
    /// The life skills of a team for display, those of the same id and type merged.
    static std::vector<panelEftBean> getPatrolLifeSkill(std::string_view heroes);
    /// Summed over the patrol's heroes; zero if none has it.
    LifeSkill getSkillById(LifeSkillId id) const;

    /// With `isPlay` the materials fly from `starTf`. With `isDispatch` a normal collection sends `UpdatePatrol`, while
    /// `lastCollectTime` still holds the previous one.
    void collectPatrolResources(PatrolCollectType type, Ref<Node> starTf, bool isDispatch, bool isPlay);
    void updateLastCollectTime();
    /// Rolls for missions over the whole time since the last collection, on every call.
    void triggerSuddenTask();

    // Change these only through the functions above.
    std::string patrolHeroIds;
    /// Unix seconds.
    std::int64_t lastCollectTime = 0;

private:
    float MissionChance() const;

    bool Isinit = false;
};

} // namespace kestrun
