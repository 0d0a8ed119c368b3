/*
 * Picks heroes to be fed to a skill piece and adds up what its levels cost, keeping no state of
 * its own. `AutomaticChoice` builds its list one hero at a time and asks `CanChooseMore` before
 * each, which compares the experience gathered so far with what is still missing.
 */
#include "skills/pieces/BdFeeding.h"

#include "frame/common/GameCommon.h"
#include "heroes/ExchangeSort.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/config/HeroResMgr.h"
#include "tables/keys/heroBdLv.h"

namespace kestrun {
namespace {

constexpr int highestFodderQuality = 2;

// Compares field by field: a hero of quality 2 and star 0 is worth more than one of quality 1 and
// star 5. `heroId` only settles ties.
bool IsWorthMore(const HeroInfo& a, const HeroInfo& b) {
    return std::tie(a.quality, a.star, a.level, a.heroId) > std::tie(b.quality, b.star, b.level, b.heroId);
}

} // namespace

HeroList BdFeeding::Candidates(const HeroInfo& target) {
    HeroList heroes = HeroDataMgr::Instance().getHeroList(target.id);
    ExchangeSort(heroes, IsWorthMore, [](const SharedHero& hero) { return !hero->GetInUse(); });
    return heroes;
}

std::optional<BdFeeding::HeroIds> BdFeeding::AutomaticChoice(const HeroInfo& target) {
    HeroList heroes = HeroDataMgr::Instance().getAllInitialHeroList(target.id);
    // Tested before the quality filter, so that a player whose ungrown heroes are all of too high
    // a quality gets an empty choice, not `nullopt`.
    if (heroes.empty())
        return std::nullopt;
    std::erase_if(heroes, [](const SharedHero& hero) { return hero->quality > highestFodderQuality; });
    if (std::ssize(heroes) > GameCommon::BdUpgradeMaxAddNum)
        ExchangeSort(heroes, IsWorthMore);

    HeroIds chosen;
    for (const SharedHero& hero : heroes) {
        // Asked before adding, so the last hero may overshoot. With 100 missing and heroes worth
        // 60 each, two are chosen: 0 and 60 are below 100, 120 is not.
        if (!CanChooseMore(chosen, target))
            break;
        if (!hero->GetInUse())
            chosen.push_back(hero->id);
    }
    return chosen;
}

bool BdFeeding::CanChooseMore(const HeroIds& chosen, const HeroInfo& target) {
    const UpgradeMgr& rules = UpgradeMgr::Instance();
    const int missing = rules.getTotalNeedExp(target.quality, target.star, target.bdLevel, target.bdExp);
    return std::ssize(chosen) < GameCommon::BdUpgradeMaxAddNum && rules.getAddExp(chosen, target.id) < missing;
}

bool BdFeeding::checkHaveCulative(const HeroIds& chosen) {
    return std::ranges::any_of(chosen, [](const std::string& id) {
        const SharedHero hero = HeroDataMgr::Instance().getHeroInfo(id);
        // An id that the manager no longer knows counts as nothing spent.
        return hero && !hero->IsInitial();
    });
}

MaterialCounts BdFeeding::getCostDic(const HeroInfo& target, int endLv) {
    MaterialCounts cost;
    // The row of a level prices the step to the next one: from 3 to 5, rows 3 and 4 are summed. If
    // `endLv` is not above the current level, the result is empty.
    for (int level = target.bdLevel; level < endLv; ++level) {
        const std::string& price = Tables::heroBdLv().Text(GradeKey(target.quality, level), heroBdLvType::needMtl);
        for (const auto& entry : SplitEntries(price))
            cost[entry.at(0)] += ParseInt(entry.at(1));
    }
    return cost;
}

} // namespace kestrun
