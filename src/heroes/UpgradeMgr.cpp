/*
 * Holds the rules by which heroes grow: levels bought with materials, stars, and skill piece
 * levels gained by feeding other heroes. Costs and caps come from tables keyed by quality together
 * with level or star, and the checks can be asked without changing anything. The changing methods
 * fetch the roster's shared record, edit it in place, have HeroDataMgr save it and report to the
 * tasks; level and star changes also raise an event for the screens. Payment is not always part of
 * the change: the one-step addLevel and addStar leave it to the caller.
 */
#include "heroes/UpgradeMgr.h"

#include "engine/app/Log.h"
#include "frame/events/GlobalEvent.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/HeroEvents.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroResMgr.h"
#include "items/ItemManager.h"
#include "items/MaterialsMgr.h"
#include "items/RewardMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "tables/keys/cardExp.h"
#include "tables/keys/heroBdLv.h"
#include "tables/keys/heroResl.h"
#include "tables/keys/playerLv.h"

#include <cmath>

namespace kestrun {

REGISTER_CLASS(UpgradeMgr);

namespace {

const HeroRes& Grade(int quality, int star) {
    return HeroResMgr::Instance().Require(quality, star);
}

SharedHero Owned(std::string_view id) {
    return HeroDataMgr::Instance().getHeroInfo(id);
}

SharedHero OwnedOrLogged(std::string_view id) {
    SharedHero hero = Owned(id);
    if (!hero)
        Log::Error("hero not exist: {}", id);
    return hero;
}

// `number` is either the level or star reached or a count, depending on the task.
void Report(std::string_view task, const HeroInfo& hero, int number) {
    TaskMgr::Instance().triggerTask(task, {hero.heroId, std::to_string(hero.quality), number});
}

// One task receives the level reached, the other a count of 1, so a jump over several levels
// counts as one upgrade.
void AnnounceLevelUp(const HeroInfo& hero) {
    GlobalEvent::DispatchEvent(EMUpgradeHeroChange::upadteHeroInfo);
    Report(TaskIdStaticStr::UpgradeHeroLevel, hero, hero.level);
    Report(TaskIdStaticStr::UpgradeHeroTimes, hero, 1);
}

// The row of a level holds the price of leaving it. Amounts are added to what `costs` already has,
// so a material needed at several levels ends up as one sum.
void AddLevelCost(MaterialCounts& costs, int quality, int level) {
    for (const auto& entry : Tables::playerLv().Entries(GradeKey(quality, level), playerLvType::needMtl))
        costs[entry.at(0)] += ParseInt(entry.at(1));
}

// Base experience, raised for a shared skill piece, plus a part of what was invested in the fed
// hero. With `exp` 100, `sameColor` 0.5, `lvAdd` 0.8 and 50 invested, it is 100 * 1.5 + 40 = 190.
// Rounded down once, at the end.
int FeedingValue(const HeroInfo& fed, const HeroInfo& target) {
    const auto row = Tables::cardExp().GetByKey(GradeKey(fed.quality, fed.star));
    const float same = fed.Config().initialBd == target.Config().initialBd ? row.Float(cardExpType::sameColor) : 0;
    const float passedOn = row.Float(cardExpType::lvAdd) * static_cast<float>(fed.bdUpgradeOfferExp());
    return static_cast<int>(std::floor(row.Float(cardExpType::exp) * (1 + same) + passedOn));
}

/// Nothing if one of the heroes is not owned.
std::optional<int> FeedingValue(const std::vector<std::string>& ids, const HeroInfo& target) {
    int sum = 0;
    for (const std::string& id : ids) {
        const SharedHero fed = Owned(id);
        if (!fed)
            return std::nullopt;
        sum += FeedingValue(*fed, target);
    }
    return sum;
}

} // namespace

bool UpgradeMgr::isMaxLevel(int quality, int star, int level) const {
    return level >= getMaxLevel(quality, star);
}

int UpgradeMgr::getMaxLevel(int quality, int star) const {
    return Grade(quality, star).maxLevel;
}

// At the cap the level itself comes back, so callers get a level that exists.
int UpgradeMgr::getNextLevel(int quality, int star, int level) const {
    return isMaxLevel(quality, star, level) ? level : level + 1;
}

const std::string& UpgradeMgr::getUpgradeCostMaterialStr(int quality, int level) const {
    return Tables::playerLv().Text(GradeKey(quality, level), playerLvType::needMtl);
}

// `endLv` is not paid for: going from 3 to 5 takes the rows of levels 3 and 4. The result is empty
// if `endLv` is not above `starLv`.
MaterialCounts UpgradeMgr::getUpgradeCost(int starLv, int endLv, int quality) const {
    MaterialCounts costs;
    for (int level = starLv; level < endLv; ++level)
        AddLevelCost(costs, quality, level);
    return costs;
}

bool UpgradeMgr::checkEnough(int quality, int level) const {
    return ItemManager::Instance().checkIsEnough(getUpgradeCostMaterialStr(quality, level), true);
}

bool UpgradeMgr::canUpgrade(int quality, int star, int level) const {
    return !isMaxLevel(quality, star, level) &&
           ItemManager::Instance().checkIsEnough(getUpgradeCostMaterialStr(quality, level), false);
}

bool UpgradeMgr::canUpgrade(std::string_view id) const {
    const SharedHero hero = Owned(id);
    return hero && canUpgrade(hero->quality, hero->star, hero->level);
}

// Sums the costs from `startLv` on, because all steps are paid from the same stock. With 25 of a
// material and 10 per level, starting at 3, the sums 10 and 20 pass and 30 fails, so the answer is
// 5. It is `startLv` if not even one step can be paid.
int UpgradeMgr::getMaxUpgradeLevel(int quality, int star, int startLv) const {
    const int maxLevel = getMaxLevel(quality, star);
    MaterialCounts costs;
    for (int level = startLv; level < maxLevel; ++level) {
        AddLevelCost(costs, quality, level);
        if (!ItemManager::Instance().checkIsEnough(costs, false))
            return level;
    }
    return maxLevel;
}

void UpgradeMgr::costItem(int quality, int level) {
    MaterialsMgr::DelNum(getUpgradeCostMaterialStr(quality, level));
}

// Takes no materials; costItem does that, and it needs the level from before the increase.
bool UpgradeMgr::addLevel(std::string_view id) {
    const SharedHero hero = OwnedOrLogged(id);
    if (!hero || isMaxLevel(hero->quality, hero->star, hero->level))
        return false;
    ++hero->level;
    const bool stored = HeroDataMgr::Instance().updateHeroInfo(*hero);
    AnnounceLevelUp(*hero);
    return stored;
}

bool UpgradeMgr::addLevel(std::string_view id, int targetLv) {
    const SharedHero hero = Owned(id);
    if (!hero || isMaxLevel(hero->quality, hero->star, hero->level))
        return false;
    // The price runs from the current level, so it has to be taken before `level` is overwritten.
    // If the payment fails, the level stays.
    bool raised = MaterialsMgr::DelNum(getUpgradeCost(hero->level, targetLv, hero->quality));
    if (raised) {
        hero->level = targetLv;
        raised = HeroDataMgr::Instance().updateHeroInfo(*hero);
    }
    AnnounceLevelUp(*hero);
    return raised;
}

const std::string& UpgradeMgr::getResetCostMaterialStr(int quality, int star) const {
    return Tables::heroResl().Text(GradeKey(quality, star), heroReslType::resolveExpend);
}

bool UpgradeMgr::checkEnoughReset(int quality, int star) const {
    return ItemManager::Instance().checkIsEnough(getResetCostMaterialStr(quality, star), true);
}

MaterialCounts UpgradeMgr::getResetReturnMaterial(const HeroInfo& info) const {
    return getUpgradeCost(1, info.level, info.quality);
}

// The refund has to be worked out before the level drops to 1, after which it would be empty. Star
// and skill piece are kept, and the price of the reset is not taken here.
void UpgradeMgr::resetHero(HeroInfo& info) {
    std::vector<MaterialNumModel> refund;
    for (const auto& [material, amount] : getResetReturnMaterial(info))
        refund.emplace_back(material, amount);
    info.level = 1;
    HeroDataMgr::Instance().updateHeroInfo(info);
    RewardMgr::ObtainRewards(refund, ItemPlayType::Play);
}

bool UpgradeMgr::isMaxStar(int quality, int star) const {
    return star > getMaxStar(quality, star);
}

bool UpgradeMgr::isMaxStar(std::string_view id) const {
    const SharedHero hero = Owned(id);
    return hero && isMaxStar(hero->quality, hero->star);
}

int UpgradeMgr::getMaxStar(int quality, int star) const {
    return Grade(quality, star).maxStar;
}

// Needs both the materials and enough idle initial copies of the kind. `id` is left out of the
// count so that the hero cannot serve as its own copy. `isShowTips` affects the material check
// alone.
bool UpgradeMgr::isEnoughUpstage(std::string_view heroId, std::string_view id, int quality, int star,
                                 bool isShowTips) const {
    if (isMaxStar(quality, star))
        return false;
    const std::string& materials = Tables::heroResl().Text(GradeKey(quality, star), heroReslType::expend);
    return ItemManager::Instance().checkIsEnough(materials, isShowTips) &&
           HeroDataMgr::Instance().getUnUsedInitialHeroNumByHeroId(heroId, id) >=
               Grade(quality, star).heroResExpend.value().num;
}

bool UpgradeMgr::isEnoughUpstage(std::string_view id, bool isShowTips) const {
    const SharedHero hero = Owned(id);
    return hero && isEnoughUpstage(hero->heroId, hero->id, hero->quality, hero->star, isShowTips);
}

bool UpgradeMgr::addStar(std::string_view id) {
    const SharedHero hero = OwnedOrLogged(id);
    if (!hero)
        return false;
    if (isMaxStar(hero->quality, hero->star)) {
        Log::Error("hero star max");
        return false;
    }
    // The record is the roster's own, so listeners to the event that look the hero up already find
    // the new star.
    ++hero->star;
    GlobalEvent::DispatchEvent(EMUpgradeHeroChange::updateHeroList);
    Report(TaskIdStaticStr::UpstageHero, *hero, hero->star);
    return HeroDataMgr::Instance().updateHeroInfo(*hero);
}

bool UpgradeMgr::isMaxBdLevel(int quality, int star, int level) const {
    return level >= getMaxBdLevel(quality, star);
}

int UpgradeMgr::getMaxBdLevel(int quality, int star) const {
    return Grade(quality, star).maxBdLevel;
}

// The star has no influence on the price, only on the cap. A row without a price yields
// `noFurtherLevel`.
int UpgradeMgr::getNeedExp(int quality, int /*star*/, int level) const {
    return Tables::heroBdLv().GetByKey(GradeKey(quality, level)).IntOr(heroBdLvType::needExp, noFurtherLevel);
}

// What is still missing up to the cap. At level 2 with a cap of 4, prices of 100 and 150 and 30
// already gathered, it is 220.
int UpgradeMgr::getTotalNeedExp(int quality, int star, int level, int curExp) const {
    if (isMaxBdLevel(quality, star, level))
        return noFurtherLevel;
    int total = 0;
    for (; !isMaxBdLevel(quality, star, level); ++level)
        total += getNeedExp(quality, star, level);
    return total - curExp;
}

// A preview that removes nobody. It is 0 if the target or any of the fed heroes is not owned.
int UpgradeMgr::getAddExp(const std::vector<std::string>& ids, std::string_view targetId) const {
    const SharedHero target = Owned(targetId);
    return target ? FeedingValue(ids, *target).value_or(0) : 0;
}

int UpgradeMgr::getAddExp(std::string_view addHeroIds, std::string_view targetId) const {
    return addHeroIds.empty() ? 0 : getAddExp(Split(addHeroIds, ','), targetId);
}

// Spends the experience level by level. From level 1 with 20, adding 200 at prices of 100 and 150
// gives 220, then level 2 with 120, which is short of 150. An exact match reaches the next level
// with 0 left. Whatever remains at the cap is dropped and marked by `noFurtherLevel`.
UpgradeMgr::LevelAndExp UpgradeMgr::getFinalLevelAndExp(const HeroInfo& info, int addExp) const {
    if (isMaxBdLevel(info.quality, info.star, info.bdLevel))
        return {info.bdLevel, noFurtherLevel};
    LevelAndExp result{info.bdLevel, info.bdExp + addExp};
    while (result.exp > 0) {
        if (isMaxBdLevel(info.quality, info.star, result.level))
            return {result.level, noFurtherLevel};
        const int need = getNeedExp(info.quality, info.star, result.level);
        if (result.exp < need)
            break;
        result = {result.level + 1, result.exp - need};
    }
    return result;
}

bool UpgradeMgr::addBdExp(const std::vector<std::string>& ids, std::string_view targetId) {
    const SharedHero target = OwnedOrLogged(targetId);
    // Valued before anyone is removed, since the fed heroes must still be found in the roster. If
    // one is missing, the method stops here and nobody is lost.
    const std::optional<int> gained = target ? FeedingValue(ids, *target) : std::nullopt;
    if (!gained)
        return false;
    HeroDataMgr& roster = HeroDataMgr::Instance();
    for (const std::string& id : ids)
        roster.removeHero(id);

    const auto [level, exp] = getFinalLevelAndExp(*target, *gained);
    target->bdLevel = level;
    // `noFurtherLevel` is a marker for callers, not an amount. Saving it would distort
    // bdUpgradeOfferExp, which adds `bdExp` to its sum.
    target->bdExp = exp == noFurtherLevel ? 0 : exp;
    roster.updateHeroInfo(*target);
    Report(TaskIdStaticStr::UpgradeBd, *target, level);
    return true;
}

std::vector<panelEftBean> UpgradeMgr::getBdPanelEft(int quality, int /*star*/, int level) const {
    // Two effects share a slot if all four fields agree. The tuple holds references, so it is
    // valid only as long as the effect is.
    const auto slotOf = [](const panelEftBean& effect) {
        return std::tie(effect.id, effect.isBasic, effect.isInitBd, effect.type);
    };
    std::vector<panelEftBean> merged;
    // Each row lists the gains of its own level, so all rows from 1 up to and including `level`
    // are merged. Below level 1 the result is empty.
    for (int reached = 1; reached <= level; ++reached) {
        const std::string& gains = Tables::heroBdLv().Text(GradeKey(quality, reached), heroBdLvType::bdValue);
        MergeEffects(merged, panelEftBean::ParseProperties(gains), slotOf);
    }
    return merged;
}

} // namespace kestrun
