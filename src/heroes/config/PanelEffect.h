#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

/// The lists of effects that a hero's configuration holds.
enum class HeroEffectKind { property = 1, lifeSkill, teamSkill, speciality, starExtra };

/// One effect of a hero, a talent or a skill-piece level.
struct panelEftBean {
    static constexpr std::string_view fixedType = "0";
    static constexpr std::string_view rateType = "1";
    static constexpr float absent = -1;

    panelEftBean(std::string_view type, std::string id, float num);
    panelEftBean(std::string propertyId, std::string isBasic, std::string isInitBd, std::string type, float num);
    /// Reads a list of "propertyId,isBasic,isInitBd,type,num"; an empty text gives none.
    static std::vector<panelEftBean> ParseProperties(std::string_view list);

    bool IsFixed() const { return type == fixedType; }
    bool IsBase() const { return isBasic == "1"; }
    /// Only for the hero's own skill piece.
    bool IsInitBd() const { return isInitBd == "1"; }
    /// In the player's language, with the numbers filled in.
    std::string GetDesc() const;

    std::string type;
    /// A property such as "p201", or the number of a life skill, force, trait or team skill.
    std::string id;
    std::string isBasic;
    std::string isInitBd;
    float num = 0;
    float num2 = absent;
    /// Names a row of the skillPool table, for `HeroPropertyItem`. No table gives it, so the caller does.
    std::string SkillDescId;
};

/// An effect as the hero's detail window lists it.
struct panelEftBeanInfo {
    panelEftBean Target_PanelEftBean;
    bool IsUnLock = false;
    /// The very next star brings it.
    bool IsNext = false;
    int StarLevel = 0;
};

/// Adds each of `more` to the first of `sums` for which `keyOf` gives the same, or else appends it.
template <class KeyOf>
void MergeEffects(std::vector<panelEftBean>& sums, const std::vector<panelEftBean>& more, KeyOf keyOf) {
    for (const panelEftBean& effect : more) {
        if (const auto found = std::ranges::find(sums, keyOf(effect), keyOf); found != sums.end())
            found->num += effect.num;
        else
            sums.push_back(effect);
    }
}

/// The first of `effects` with the id, the type and the flags of `wanted`, or null.
const panelEftBean* FindSameEffect(const std::vector<panelEftBean>& effects, const panelEftBean& wanted);

/// The picture of a property, life skill, force or trait.
const std::string& EffectIconPath(std::string_view id);

} // namespace kestrun
