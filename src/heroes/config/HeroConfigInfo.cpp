/*
 * Works out what a hero kind has at one quality and star. Each row stores only its own additions
 * as text, so totals are built by fetching all rows of the kind from HeroConfigInfoMgr, keeping
 * those up to this one and adding them up. Effect lists are parsed anew on each call, while life
 * skills and patrol yields are summed once and cached in the row. The manager must therefore be
 * loaded before a total is asked for.
 */
#include "heroes/config/HeroConfigInfo.h"

#include "engine/base/Strings.h"
#include "frame/LanguageMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "heroes/config/HeroResMgr.h"

namespace kestrun {

namespace {

// The manager returns null for an unknown kind and the result is dereferenced at once, so heroId
// must be a loaded one, as it is for rows that the manager owns.
const std::vector<HeroConfigInfo>& RowsOfKind(std::string_view heroId) {
    return *HeroConfigInfoMgr::Instance().getHeroConfigInfosByHeroId(heroId);
}

/// Reads a list of "id,type,value".
std::vector<panelEftBean> ParseBonuses(std::string_view list) {
    std::vector<panelEftBean> effects;
    for (const auto& field : SplitEntries(list))
        effects.emplace_back(field.at(1), field.at(0), ParseFloat(field.at(2)));
    return effects;
}

/// Reads a list of "id,num,num2".
std::vector<panelEftBean> ParseTeamSkills(std::string_view list) {
    std::vector<panelEftBean> effects;
    for (const auto& field : SplitEntries(list))
        effects.emplace_back(panelEftBean::fixedType, field.at(0), ParseFloat(field.at(1))).num2 =
            ParseFloat(field.at(2));
    return effects;
}

} // namespace

std::string HeroConfigInfo::HeroNameString() const {
    return LanguageMgr::GetValue(heroName);
}

const std::string& HeroConfigInfo::QualityString() const {
    return Grade().showQy;
}

const std::string& HeroConfigInfo::ShowLevel() const {
    return Grade().showLevel;
}

const HeroRes& HeroConfigInfo::Grade() const {
    return HeroResMgr::Instance().Require(quality, star);
}

std::vector<panelEftBean> HeroConfigInfo::GetSelfPanelEfts(HeroEffectKind kind) const {
    switch (kind) {
    case HeroEffectKind::property:
        return panelEftBean::ParseProperties(panelEft);
    case HeroEffectKind::lifeSkill:
        return ParseBonuses(lifeSkill);
    case HeroEffectKind::teamSkill:
        return ParseTeamSkills(teamSkill);
    case HeroEffectKind::speciality:
        if (feature.empty())
            return {};
        // The cell holds only the mission type; the amount comes from the grade that heroes of
        // this quality and star share.
        return {panelEftBean(panelEftBean::rateType, feature, Grade().awardValue)};
    case HeroEffectKind::starExtra:
        return ParseBonuses(starExtra);
    }
    return {};
}

std::vector<panelEftBean> HeroConfigInfo::GetTotalPanelEfts(HeroEffectKind kind) const {
    // Type and id together form the key, so a fixed and a rate bonus on the same id stay separate
    // entries.
    const auto typeAndId = [](const panelEftBean& effect) { return std::tie(effect.type, effect.id); };
    std::vector<panelEftBean> totals;
    for (const HeroConfigInfo* row : RowsSoFar())
        MergeEffects(totals, row->GetSelfPanelEfts(kind), typeAndId);
    return totals;
}

std::vector<panelEftBeanInfo> HeroConfigInfo::GetAllPanelEfts() const {
    std::vector<panelEftBeanInfo> lines;
    const auto list = [&](const std::vector<panelEftBean>& effects, int gainedAt) {
        // The two flags tell whether the effect is already gained and whether the next star brings
        // it. At star 2, an effect of star 2 gets true and false, one of star 3 false and true,
        // and one of star 4 false twice.
        for (const panelEftBean& effect : effects)
            lines.push_back({effect, gainedAt <= star, gainedAt == star + 1, gainedAt});
    };
    const auto& rows = RowsOfKind(heroId);
    const HeroConfigInfo& first = rows.front();
    if (!first.feature.empty()) {
        // The trait gets a single line with the bonus summed so far, listed at the kind's first
        // star so that it counts as gained.
        const float bonus = GetTotalPanelEfts(HeroEffectKind::speciality).at(0).num;
        list({panelEftBean(panelEftBean::rateType, first.feature, bonus)}, first.star);
    }
    if (!first.forceId.empty())
        list({panelEftBean(panelEftBean::fixedType, first.forceId, 1)}, first.star);
    list(GetSelfPanelEfts(HeroEffectKind::teamSkill), star);
    list(GetTotalPanelEfts(HeroEffectKind::lifeSkill), star);
    for (const HeroConfigInfo& row : rows) {
        // Life skills of the stars reached are already in the total listed above, so only later
        // stars add lines here. Properties have no such total and are listed for every row.
        if (row.star > star)
            list(row.GetSelfPanelEfts(HeroEffectKind::lifeSkill), row.star);
        list(row.GetSelfPanelEfts(HeroEffectKind::property), row.star);
    }
    return lines;
}

float HeroConfigInfo::getUpstageAddProperty(std::string_view id, std::string_view type) const {
    for (const panelEftBean& extra : GetTotalPanelEfts(HeroEffectKind::starExtra)) {
        if (extra.id == id && extra.type == type)
            return extra.num;
    }
    return 0;
}

const LifeSkills& HeroConfigInfo::lifeSkillDic() const {
    init();
    return lifeSkills;
}

const SkillBase* HeroConfigInfo::getLifeSkillById(LifeSkillId id) const {
    return lifeSkillDic().Find(id);
}

const HeroConfigInfo::Resources& HeroConfigInfo::getResourcesAdd() const {
    init();
    return resourcesCollect;
}

std::vector<const HeroConfigInfo*> HeroConfigInfo::RowsSoFar() const {
    std::vector<const HeroConfigInfo*> rows;
    for (const HeroConfigInfo& row : RowsOfKind(heroId)) {
        // Quality is compared first and star only within the same quality. For quality 3, star 2
        // this keeps quality 2 at any star and quality 3 at stars 1 and 2, this row included.
        if (std::tie(row.quality, row.star) <= std::tie(quality, star))
            rows.push_back(&row);
    }
    return rows;
}

// Runs on first use, not while the table is read, because it needs the kind's other rows.
void HeroConfigInfo::init() const {
    if (isInited)
        return;
    // Both sums start from empty and the flag is set last, so if parsing throws halfway, the next
    // call begins again without counting a row twice.
    lifeSkills.Clear();
    resourcesCollect.Clear();
    for (const HeroConfigInfo* row : RowsSoFar()) {
        AddLifeSkills(lifeSkills, row->lifeSkill);
        // A material yielding 2 at star 1 and 3 at star 2 comes to 5 at star 2.
        for (const auto& yield : SplitEntries(row->mtlMnt))
            resourcesCollect[yield.at(0)] += ParseInt(yield.at(1));
    }
    isInited = true;
}

} // namespace kestrun
