/*
 * Decides which grade follows a hero's present one, which copies can pay for it and what it adds,
 * and performs the step. Strengthen finds the successor and the copies through the same methods as
 * the window's preview, so the two agree. It finishes its checks before the first change, then
 * spends the material, removes copies and raises the hero.
 */
#include "heroes/strengthen/Strengthening.h"

#include "heroes/HeroDataMgr.h"
#include "heroes/HeroReports.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "heroes/config/HeroResMgr.h"
#include "items/MaterialsMgr.h"

namespace kestrun {
namespace {

constexpr std::string_view reportedMethod = "强化消耗";

void SelectBestHero() {
    HeroDataMgr& roster = HeroDataMgr::Instance();
    // Quality counts first and level only breaks ties, so quality 5 at level 1 beats quality 4 at
    // level 90. Dereferencing the maximum needs a roster that is not empty.
    const auto rank = [](const SharedHero& hero) { return std::pair(hero->quality, hero->level); };
    roster.setCurHeroID((*std::ranges::max_element(roster.heroInfos(), {}, rank))->id);
}

} // namespace

const HeroConfigInfo* Strengthening::GetNextHeroInfo(const HeroInfo& hero) {
    const HeroConfigInfoMgr& configs = HeroConfigInfoMgr::Instance();
    // A hero of quality 4 and star 2 goes to quality 4, star 3 if that entry exists, otherwise to
    // quality 5, star 1. Null means that neither exists.
    const HeroConfigInfo* next = configs.getHeroInfoByHeroIdAndQualityAndStar(hero.heroId, hero.quality, hero.star + 1);
    return next ? next : configs.getHeroInfoByHeroIdAndQualityAndStar(hero.heroId, hero.quality + 1, 1);
}

HeroList Strengthening::GetQiangHuaLists(const HeroInfo& hero) {
    const int quality = hero.Config().Grade().heroResExpend.value().quality;
    HeroList copies = HeroDataMgr::Instance().getInitialHeroListByHeroId(hero.heroId, hero.id);
    std::erase_if(copies, [quality](const SharedHero& copy) { return copy->quality != quality || copy->GetInUse(); });
    return copies;
}

std::vector<StrengthenpanelEfts> Strengthening::GetAddingPanel(const HeroConfigInfo& current,
                                                               const HeroConfigInfo& next) {
    std::vector<StrengthenpanelEfts> gains;
    for (const HeroEffectKind kind : {HeroEffectKind::property, HeroEffectKind::lifeSkill}) {
        const std::vector<panelEftBean> held = current.GetTotalPanelEfts(kind);
        for (const panelEftBean& gain : next.GetSelfPanelEfts(kind)) {
            const auto same = std::ranges::find_if(
                held, [&gain](const panelEftBean& effect) { return effect.type == gain.type && effect.id == gain.id; });
            // Pairs the gain with what is already held: a gain of 5 on a held 20 gives addnum 5
            // and Bean.num 20; with nothing held, Bean.num becomes 0.
            gains.push_back({gain.num, same == held.end() ? gain : *same});
            if (same == held.end())
                gains.back().Bean.num = 0;
        }
    }
    return gains;
}

Strengthening::Outcome Strengthening::Strengthen(const HeroInfo& hero) {
    const HeroConfigInfo* next = GetNextHeroInfo(hero);
    if (!next)
        return Outcome::atLastGrade;
    const HeroResExpend& cost = hero.Config().Grade().heroResExpend.value();
    const HeroList copies = GetQiangHuaLists(hero);
    if (MaterialsMgr::GetNum(cost.expendMats.Key) < cost.expendMats.TotalNum())
        return Outcome::lacksMaterial;
    if (std::ssize(copies) < cost.num)
        return Outcome::lacksCopies;

    HeroDataMgr& roster = HeroDataMgr::Instance();
    MaterialsMgr::DelNum(cost.expendMats.Key, cost.expendMats.TotalNum());
    const bool wasCurrent = std::ranges::count(copies, roster.getCurHeroID(), &HeroInfo::id) > 0;
    for (int i = 0; i < cost.num; ++i) {
        // Only the first cost.num copies go. The size check above keeps the index in range, and
        // `copies` still holds the record for the report after its removal.
        roster.removeHero(copies[i]->id);
        ReportHeroSpent(copies[i]->Config(), reportedMethod);
    }
    roster.updateHeroInfo(hero.id, next->quality, hero.level, next->star, 1, 0);
    // The new current hero is picked after the update, so the strengthened one competes with its
    // new quality.
    if (wasCurrent)
        SelectBestHero();
    return Outcome::done;
}

} // namespace kestrun
