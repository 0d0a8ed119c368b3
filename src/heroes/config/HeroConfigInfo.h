#pragma once

#include "heroes/config/LifeSkill.h"
#include "heroes/config/PanelEffect.h"

namespace kestrun {

struct HeroRes;

/// A hero kind at one quality and star: one row of the heroLv table. `HeroConfigInfoMgr` owns these, and they keep
/// their address while the app runs. The effect cells hold only what the row's own star adds.
class HeroConfigInfo {
public:
    using panelEftBean = kestrun::panelEftBean;
    using panelEftBeanInfo = kestrun::panelEftBeanInfo;
    /// Amounts by material name.
    using Resources = OrderedMap<std::string, int>;

    std::string HeroNameString() const;
    const std::string& QualityString() const;
    const std::string& ShowLevel() const;
    /// The limits and prices of this quality and star.
    const HeroRes& Grade() const;

    /// What this star adds.
    std::vector<panelEftBean> GetSelfPanelEfts(HeroEffectKind kind) const;
    /// What this star and those below it add up to.
    std::vector<panelEftBean> GetTotalPanelEfts(HeroEffectKind kind) const;
    /// All that the kind has or can gain, in the order of the detail window.
    std::vector<panelEftBeanInfo> GetAllPanelEfts() const;
    /// The star extras of one property so far.
    float getUpstageAddProperty(std::string_view id, std::string_view type) const;

    /// Summed over this star and those below it.
    const LifeSkills& lifeSkillDic() const;
    /// Null if the hero lacks it.
    const SkillBase* getLifeSkillById(LifeSkillId id) const;
    /// The yield on patrol, summed over this star and those below it.
    const Resources& getResourcesAdd() const;

    std::string heroId;
    /// A text id.
    int heroName = 0;
    int quality = 0;
    int star = 0;
    /// The type of mission that the hero is good at; may be empty.
    std::string feature;
    /// A `HeroForceId` as its number; may be empty.
    std::string forceId;
    /// The hero's own skill piece.
    std::string initialBd;
    std::string mtlMnt;
    std::string lifeSkill;
    std::string panelEft;
    std::string teamSkill;
    std::string starExtra;
    /// The captain's template.
    std::string imgUrl;
    /// The portrait.
    std::string iconUrl;
    /// The figure's template in windows.
    std::string uiUrl;
    /// The follower's template.
    std::string imgUrl2;
    float imgScale = 1;

private:
    std::vector<const HeroConfigInfo*> RowsSoFar() const;
    void init() const;

    mutable Resources resourcesCollect;
    mutable LifeSkills lifeSkills;
    mutable bool isInited = false;
};

} // namespace kestrun
