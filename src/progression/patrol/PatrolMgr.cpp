/*
 * Works out what the patrolling heroes earn and pays it, and rolls for missions found on the way.
 * The base award of the last passed level is raised by the team's skills and forces into a rate
 * per period, then multiplied by the elapsed periods and given the VIP bonus. The team and the
 * collection time are kept both in members and in the save. `triggerSuddenTask` also counts from
 * the last collection, so it has to run before a normal collection resets that time, or it has no
 * rolls left.
 */
#include "progression/patrol/PatrolMgr.h"

#include "engine/app/Random.h"
#include "frame/events/GlobalEvent.h"
#include "frame/save/SaveMgr.h"
#include "frame/time/GameTimeHelper.h"
#include "heroes/config/ForceConfigMgr.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "heroes/talents/GeniusMgr.h"
#include "items/ResourcesAddCfg.h"
#include "items/RewardMgr.h"
#include "levels/LevelTables.h"
#include "progression/LevelMgr.h"
#include "progression/missions/SuddenTaskMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/adConfig.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/materials.h"

#include <limits>
#include <set>

namespace kestrun {
namespace {

// These name saved values: renaming one loses what is already stored under it.
constexpr std::string_view teamKey = "patrolHeroIds";
constexpr std::string_view triggerTaskKey = "lastTriggerTime";
constexpr std::string_view lastCollectTimeKey = "lastCollectTime";

/// A roll for a mission has this many outcomes.
constexpr int rollScale = 10000;

auto Constants() {
    return Tables::commonCfg().GetByKey(commonCfgKey::A1);
}

/// Zero if it is not among them.
LifeSkill SkillOf(const LifeSkills& skills, LifeSkillId id) {
    const LifeSkill* skill = skills.Find(id);
    return skill ? *skill : LifeSkill();
}

/// What all heroes but the one at `position` give.
LifeSkill getOnthersAdd(const HeroConfigs& team, LifeSkillId id, std::size_t position) {
    LifeSkill sum;
    for (std::size_t other = 0; other < team.size(); ++other)
        if (other != position)
            sum.add(SkillOf(team[other]->lifeSkillDic(), id));
    return sum;
}

/// Every hero brings the force bonus anew.
ResourcesAddCfg SumBonuses(materialsKey material, int baseAmount, const HeroConfigs& team, const LifeSkills& forces) {
    using enum LifeSkillId;
    ResourcesAddCfg sum(NameOf(material), baseAmount);
    // Each hero also draws on the others: if three heroes each have an `OtherCellCollect` rate of
    // 0.1, each gets 0.2 and the sum is 0.6. A force rate of 0.05 counts three times as well, as
    // 0.15.
    for (std::size_t position = 0; position < team.size(); ++position) {
        const LifeSkills& own = team[position]->lifeSkillDic();
        LifeSkill skill, force;
        if (material == materialsKey::matJinHua || material == materialsKey::matTuBian) {
            skill = SkillOf(own, SelfCellCollect);
            skill.add(getOnthersAdd(team, OtherCellCollect, position));
            force = SkillOf(forces, ForcePatrolAddCell);
        } else if (material == materialsKey::matCoin) {
            // Coins take only the rate of one skill and only the fixed amount of the other. A
            // material in neither branch gets no bonus.
            skill.addRateNum = SkillOf(own, PatrolGoldAddRate).addRateNum;
            skill.addFixedNum = SkillOf(own, PatrolGoldAddFixed).addFixedNum;
            force = SkillOf(forces, ForcePatrolAddGold);
        }
        sum.skillAddRate += skill.addRateNum;
        sum.skillAddFixed += skill.addFixedNum;
        sum.forceAddRate += force.addRateNum;
        sum.forceAddFixed += force.addFixedNum;
    }
    return sum;
}

float WithVipBonus(materialsKey material, float amount) {
    if (material != materialsKey::matCoin && material != materialsKey::matJinHua)
        return amount;
    const auto bonus = VipMgr::Instance().Addition().GettAddBean(
        material == materialsKey::matCoin ? VipEftRewardType::XunLuoJinBi : VipEftRewardType::XunLuoXiBao);
    // The fixed part is added after the rate and is not raised by it: 100 with a rate of 0.2 and a
    // fixed 5 gives 125.
    return bonus.addFixed + (1 + bonus.addRate) * amount;
}

const std::string& BaseAward() {
    const int chapterIndex = LevelMgr::Instance().GetMaxPassChapter();
    const int passed = LevelMgr::Instance().GetChapterPassLevel(chapterIndex);
    if (chapterIndex == 0 && passed == 0)
        return Constants().Text(commonCfgType::initialpatrolBaseAward);
    // The chapter index counts from 0, but level ids count chapters from 1. With index 2 and 5
    // levels passed, this is level 5 of chapter 3; with none passed there, it is the last level of
    // chapter 2.
    const std::string lastPassed =
        passed > 0 ? MakeLevelId(chapterIndex + 1, passed) : MakeLevelId(chapterIndex, levelsPerChapter);
    return Tables::level().Text(lastPassed, levelType::patrolBaseAward);
}

} // namespace

REGISTER_CLASS(PatrolMgr);

void PatrolMgr::Init() {
    patrolHeroIds = SaveMgr::GetString(teamKey);
    // With nothing saved, the time counts from now, so no income has built up yet.
    lastCollectTime = SaveMgr::GetLong(lastCollectTimeKey, GameTimeHelper::GetTimeStamp());
    if (!std::exchange(Isinit, true))
        GlobalEvent::DispatchEvent(EMCommonEvent::UpdatePatrol);
}

bool PatrolMgr::isInPatrolTeam(std::string_view id) const {
    return GroupHolds(patrolHeroIds, id);
}

bool PatrolMgr::isSame(std::string_view heroIds) const {
    // Order does not matter: "b,a" is the same team as "a,b", and `updatePatrolHeroIds` then
    // changes nothing.
    return std::ranges::is_permutation(Split(heroIds, ','), Split(patrolHeroIds, ','));
}

void PatrolMgr::updatePatrolHeroIds(std::string heroIds) {
    if (isSame(heroIds))
        return;
    // The old team is paid first, because the income is worked out from `patrolHeroIds`, which is
    // replaced next.
    collectPatrolResources(PatrolCollectType::normal, {}, true, false);
    patrolHeroIds = std::move(heroIds);
    SaveMgr::SetString(teamKey, patrolHeroIds);
    GlobalEvent::DispatchEvent(EMCommonEvent::UpdatePatrol);
}

PatrolAmounts PatrolMgr::getPatrolCollect() const {
    PatrolAmounts amounts;
    for (const MaterialNumModel& award : ParseMaterialList(BaseAward()))
        amounts[award.Key] += award.Num;
    return amounts;
}

PatrolAmounts PatrolMgr::getPatrolResourcesSpeed(std::string_view heroes) const {
    const HeroConfigs team = ConfigsOfGroup(heroes);
    if (team.empty())
        return {};
    const LifeSkills forces = getForceSkill(team);
    PatrolAmounts rates = getPatrolCollect();
    for (auto& [material, rate] : rates) {
        const ResourcesAddCfg sum = SumBonuses(material, static_cast<int>(rate), team, forces);
        // Each hero earns the base once, so the team size joins the summed rates. With a base of
        // 10, three heroes, rates of 0.5 and a fixed 2, that is 3.5 * 10 + 2 = 37; a force rate of
        // 0.1 and a fixed 1 make it 41.7, rounded up to 42.
        const float withSkills = (sum.skillAddRate + static_cast<float>(team.size())) * static_cast<float>(sum.num) +
                                 static_cast<float>(sum.skillAddFixed);
        rate = CeilToInt(withSkills * (1 + sum.forceAddRate) + static_cast<float>(sum.forceAddFixed));
    }
    return rates;
}

PatrolAmounts PatrolMgr::getPatrolResources(PatrolCollectType type) const {
    // A clock set back gives a negative time, which counts as 0, and an absence beyond the maximum
    // earns no more.
    const std::int64_t seconds = type == PatrolCollectType::quick
                                     ? QuickPatrolSeconds()
                                     : std::clamp<std::int64_t>(SecondsSinceCollection(), 0, getPatrolMaxTime());
    // Part of a period counts too: with a `refresh` of 60, 90 seconds are 1.5 periods, and a rate
    // of 42 gives 63 before the VIP bonus. Rounding down comes last.
    const float periods = static_cast<float>(seconds) / Constants().Float(commonCfgType::refresh);
    PatrolAmounts amounts = getPatrolResourcesSpeed(patrolHeroIds);
    for (auto& [material, amount] : amounts)
        amount = static_cast<std::int64_t>(std::floor(WithVipBonus(material, periods * static_cast<float>(amount))));
    return amounts;
}

std::int64_t PatrolMgr::getPatrolMaxTime() const {
    const float talent =
        GeniusMgr::Instance().getAddNumByTypeAndId(GeniusMgr::GeniusAddType::fixedAdd, GeniusMgr::GeniusId::offline);
    return Constants().Long(commonCfgType::offlineReward) + static_cast<std::int64_t>(talent);
}

std::int64_t PatrolMgr::SecondsSinceCollection() const {
    return GameTimeHelper::GetTimeStamp() - lastCollectTime;
}

int PatrolMgr::QuickPatrolSeconds() {
    return ParseInt(Tables::adConfig().List(adConfigKey::ad005, adConfigType::value, ',').at(1));
}

std::vector<MaterialNumModel> PatrolMgr::AsRewards(const PatrolAmounts& amounts, int times) {
    // The product is taken in 64 bits and capped, as a reward is given an int: 3,000,000,000
    // becomes 2,147,483,647.
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    std::vector<MaterialNumModel> rewards;
    for (const auto& [material, amount] : amounts)
        rewards.emplace_back(material, static_cast<int>(std::min(times * amount, most)));
    return rewards;
}

LifeSkills PatrolMgr::getForceSkill(const HeroConfigs& heroes) {
    // A set for each force, so that copies of one hero count once: two copies of one hero and one
    // of another make 2, and that number picks the bonus.
    OrderedMap<std::string, std::set<std::string>> kindsByForce;
    for (const HeroConfigInfo* hero : heroes)
        if (!hero->forceId.empty())
            kindsByForce[hero->forceId].insert(hero->heroId);
    LifeSkills sums;
    for (const auto& [force, kinds] : kindsByForce)
        if (const auto bonuses =
                ForceConfigMgr::Instance().getLifeSkillDicByForeIdAndNum(force, static_cast<int>(kinds.size())))
            for (const auto& [id, bonus] : *bonuses)
                sums[id].add(bonus);
    return sums;
}

std::vector<panelEftBean> PatrolMgr::getPatrolLifeSkill(std::string_view heroes) {
    OrderedMap<std::string, panelEftBean> merged;
    for (const HeroConfigInfo* hero : ConfigsOfGroup(heroes)) {
        for (const panelEftBean& effect : hero->GetTotalPanelEfts(HeroEffectKind::lifeSkill)) {
            // Effects with the same id and type become one entry: 5 from one hero and 3 from
            // another give 8.
            const std::string key = effect.id + "_" + effect.type;
            if (panelEftBean* sum = merged.Find(key))
                sum->num += effect.num;
            else
                merged.Add(key, effect);
        }
    }
    return merged.Values();
}

LifeSkill PatrolMgr::getSkillById(LifeSkillId id) const {
    LifeSkill sum;
    for (const HeroConfigInfo* hero : ConfigsOfGroup(patrolHeroIds))
        sum.add(SkillOf(hero->lifeSkillDic(), id));
    return sum;
}

void PatrolMgr::collectPatrolResources(PatrolCollectType type, Ref<Node> starTf, bool isDispatch, bool isPlay) {
    if (!HasTeam())
        return;
    const PatrolAmounts income = getPatrolResources(type);
    for (const auto& [material, amount] : income)
        TaskMgr::Instance().triggerTask(TaskIdStaticStr::PatrolGet, {NameOf(material), std::to_string(amount)});
    RewardMgr::ObtainRewards(AsRewards(income), isPlay ? ItemPlayType::Play : ItemPlayType::Default, starTf);
    // A quick patrol pays for a fixed span and leaves the collection time alone, so the normal
    // income goes on building up.
    if (type != PatrolCollectType::normal)
        return;
    if (isDispatch)
        GlobalEvent::DispatchEvent(EMCommonEvent::UpdatePatrol);
    updateLastCollectTime();
}

void PatrolMgr::updateLastCollectTime() {
    lastCollectTime = GameTimeHelper::GetTimeStamp();
    SaveMgr::SetLong(lastCollectTimeKey, lastCollectTime);
}

float PatrolMgr::MissionChance() const {
    const HeroConfigs team = ConfigsOfGroup(patrolHeroIds);
    // A fraction, where 1 means certain. Rates and skills add up over the heroes, while the force
    // bonus counts once here, unlike in `SumBonuses`.
    float chance = 0;
    for (const HeroConfigInfo* hero : team)
        chance += HeroConfigInfoMgr::getPatrolTriggerRateByQualityAndStar(hero->quality, hero->star);
    return chance + getSkillById(LifeSkillId::PatrolTrigger).addRateNum +
           SkillOf(getForceSkill(team), LifeSkillId::ForcePatrolTrigger).addRateNum;
}

void PatrolMgr::triggerSuddenTask() {
    // Only whole spans count: with a `gustyTime` of 600, 1500 seconds give 2 rolls.
    const std::int64_t rolls = SecondsSinceCollection() / Constants().Long(commonCfgType::gustyTime);
    if (!HasTeam() || rolls <= 0)
        return;
    // A chance of 0.05 gives 500: an outcome of 300 then finds a mission, and one of 700 does not.
    const float bestOutcome = MissionChance() * rollScale;
    SuddenTaskMgr& missions = SuddenTaskMgr::Instance();
    for (std::int64_t roll = 0; roll < rolls; ++roll) {
        if (bestOutcome < static_cast<float>(Random::Range(0, rollScale)))
            continue;
        const auto found = missions.GetNewTaskIds(1);
        // An absence of years has rolls enough to stall the game.
        if (found.empty() || missions.FreePlaces() <= 0)
            break;
        missions.AddTask(found);
    }
    SaveMgr::SetLong(triggerTaskKey, GameTimeHelper::GetTimeStamp());
}

} // namespace kestrun
