#pragma once

#include "engine/base/OrderedMap.h"

#include <memory>
#include <string_view>

namespace kestrun {

/// What a hero or a force improves outside the fight. The patrol and the missions apply them.
enum class LifeSkillId {
    SelfCellCollect = 401,
    OtherCellCollect,
    PatrolTrigger,
    AutoCollect,
    AutoHandle,
    ReduceSuddenTime,
    AddSuddenRate,
    Guaranteed,
    RelicCollectRate,
    RelicCollectFixed,
    PatrolGoldAddRate,
    PatrolGoldAddFixed,
    FightSuddenAddRate = 417,
    ExploreSuddenAddRate,
    HelpSuddenAddRate,
    MakeSuddenAddRate,
    ProtectSuddenAddRate,
    ForcePatrolAddGold = 451,
    ForceSuddenAddGold,
    ForceReduceSuddenTime,
    ForcePatrolAddCell,
    ForcePatrolTrigger,
    ForceRelicCollect,
};

/// Takes a member's name or a number; throws for anything else.
LifeSkillId ParseLifeSkillId(std::string_view text);

enum class SkillType { life, combat };

/// A bonus of a rate and a fixed amount, to which others can be added.
class SkillBase {
public:
    virtual ~SkillBase() = default;

    /// Reads an entry "id,type,value".
    virtual void init(std::string_view param) = 0;
    virtual void add(const SkillBase& other) = 0;

    int getAddFixd() const { return addFixedNum; }
    float getAddRate() const { return addRateNum; }

    float addRateNum = 0;
    int addFixedNum = 0;
};

/// A bonus outside the fight. It is a plain value: start from an empty one to sum several.
class LifeSkill final : public SkillBase {
public:
    void init(std::string_view param) override;
    void add(const SkillBase& other) override;
};

/// A bonus in the fight, which is always a rate.
class CombatSkill final : public SkillBase {
public:
    void init(std::string_view param) override;
    void add(const SkillBase& other) override;
};

/// Makes an empty bonus of either type.
class LifeSkillFactory {
public:
    LifeSkillFactory() = delete;

    static std::unique_ptr<SkillBase> createLifeSkill(SkillType type);
};

using LifeSkills = OrderedMap<LifeSkillId, LifeSkill>;

/// Adds each entry of a list of "id,type,value" to the bonus of its id. An empty text adds nothing.
void AddLifeSkills(LifeSkills& sums, std::string_view list);

} // namespace kestrun
