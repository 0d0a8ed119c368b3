#pragma once

#include "frame/Singleton.h"
#include "heroes/config/LifeSkill.h"

#include <map>
#include <optional>

namespace kestrun {

/// The factions that heroes belong to.
enum class HeroForceId { superHero = 451, ninja, kongfu, toughGuy, qmr, oldGod };

/// Takes a member's name or a number; throws for anything else.
HeroForceId ParseHeroForceId(std::string_view text);

/// One tier of a force's bonus.
struct ForceConifg {
    HeroForceId forceId{};
    /// A text id.
    std::string forceName;
    int forceLv = 0;
    /// Of different hero kinds.
    int needNum = 0;
    /// A list of "id,type,value".
    std::string effects;
    /// A text id.
    std::string desc;
};

/// The bonuses that a group earns by holding several kinds of one force, read once from the force table.
class ForceConfigMgr final : public SingletonBase<ForceConfigMgr> {
public:
    void Init() override;
    /// The bonuses of the last tier that `num` kinds reach; tiers do not add up.
    std::optional<LifeSkills> getLifeSkillDicByForeIdAndNum(std::string_view forceId, int num) const;

private:
    std::map<HeroForceId, std::vector<ForceConifg>> forceCfgDic;
};

} // namespace kestrun
