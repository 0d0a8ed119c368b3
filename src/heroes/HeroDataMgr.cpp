/*
 * Keeps the owned heroes as shared records in memory and writes the whole list back to the save
 * after a change. Lookups hand out the stored records themselves, so a change made through one is
 * visible to all holders but reaches the save only through updateHeroInfo or saveHeroInfos. The
 * list queries go through one filter and return new lists of the same records. Whether a hero is
 * busy is not stored here but asked of the battle teams, the patrol and the sudden tasks, and it
 * decides whether a hero may be removed.
 */
#include "heroes/HeroDataMgr.h"

#include "engine/app/Log.h"
#include "engine/base/Strings.h"
#include "frame/profile/IdentityGenerator.h"
#include "frame/save/SaveMgr.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "progression/missions/SuddenTaskMgr.h"
#include "progression/patrol/PatrolMgr.h"
#include "progression/tasks/TaskMgr.h"
#include "skills/pieces/BdUnlockMgr.h"

namespace kestrun {

REGISTER_CLASS(HeroDataMgr);

namespace {

constexpr std::string_view heroesKey = "heroInfos";
constexpr std::string_view kindsKey = "unlockHeros";
constexpr std::string_view selectedKey = "curHeroID";

constexpr int firstTeam = 0;
constexpr std::size_t mostStartingPatrollers = 3;
constexpr std::string_view standByKeyId = "hero001_1_0";

// Keeps the roster's order. The new list can be walked while heroes are removed from the roster,
// but its records are shared, not copied.
template <class Test>
HeroList Select(const HeroList& heroes, std::string_view exceptId, Test test) {
    HeroList selected;
    for (const SharedHero& hero : heroes) {
        if ((exceptId.empty() || hero->id != exceptId) && test(*hero))
            selected.push_back(hero);
    }
    return selected;
}

// Adds the hero while fewer than three are on patrol: "11,12" becomes "11,12,13", and a fourth
// hero leaves the list as it was. An empty list is not split, so that it starts without entries.
void JoinPatrol(const std::string& id) {
    PatrolMgr& patrol = PatrolMgr::Instance();
    std::vector<std::string> ids;
    if (!patrol.patrolHeroIds.empty())
        ids = Split(patrol.patrolHeroIds, ',');
    if (ids.size() < mostStartingPatrollers)
        ids.push_back(id);
    patrol.updatePatrolHeroIds(Join(ids, ","));
}

} // namespace

void HeroDataMgr::Init() {
    _heroInfos = SaveMgr::GetList<SharedHero>(heroesKey);
    // The rest of the class dereferences the records without a check, so null entries must go
    // right after loading.
    std::erase(_heroInfos, nullptr);
    unlockHeros = SaveMgr::GetList<std::string>(kindsKey);
}

SharedHero HeroDataMgr::Find(std::string_view id) const {
    const auto found = std::ranges::find(_heroInfos, id, &HeroInfo::id);
    return found == _heroInfos.end() ? nullptr : *found;
}

SharedHero HeroDataMgr::getHeroInfo(std::string_view id) {
    // Loads the save if the roster is still empty, so a lookup also works before anyone has called
    // Init. The const queries do not do this and see just what is loaded.
    if (_heroInfos.empty())
        Init();
    SharedHero hero = Find(id);
    if (!hero)
        Log::Error("不存在该id为{}的英雄", id);
    return hero;
}

// Removing a hero leaves `unlockHeros` alone, so the answer stays true after the last copy is
// gone.
bool HeroDataMgr::isHave(std::string_view heroId) const {
    return std::ranges::find(unlockHeros, heroId) != unlockHeros.end();
}

void HeroDataMgr::addHero(const std::string& heroId, int quality, int level, int star, bool isUse, bool isTeam,
                          int teamIndex) {
    if (heroId.empty())
        return;
    // The generator knows only the ids of this run, and the clock may have been set back since an earlier one.
    std::string id;
    do
        id = std::to_string(IdentityGenerator::GetInstance().GetIdentity());
    while (Find(id));

    // The skill piece starts at level 1 without experience, so a hero added at level 1 and star 1
    // counts as initial and can be consumed as a copy.
    _heroInfos.push_back(std::make_shared<HeroInfo>(
        HeroInfo{.id = id, .heroId = heroId, .level = level, .quality = quality, .star = star, .bdLevel = 1}));
    saveHeroInfos();
    // The kind is recorded and saved before BdUnlockMgr is told, and only for the first hero of
    // its kind.
    if (!isHave(heroId)) {
        unlockHeros.push_back(heroId);
        saveUnlockHeros();
        BdUnlockMgr::Instance().updateUnlockStr();
    }
    // This has to follow the insertion into the roster, because the team refuses a hero that is
    // not owned. A refused seat does not undo the gain.
    if (isUse)
        BattleTeamMgr::Instance().addHeroInTeam(firstTeam, id, teamIndex);
    if (isTeam)
        JoinPatrol(id);
    TaskMgr::Instance().triggerTask(TaskIdStaticStr::CardCollect, {heroId, std::to_string(quality), 1});
}

bool HeroDataMgr::removeHero(std::string_view id) {
    const SharedHero hero = getHeroInfo(id);
    if (!hero)
        return false;
    if (InUse(hero->id)) {
        Log::Error("id为{}的英雄正在编队/巡逻/突发任务中，不可消耗移除", id);
        return false;
    }
    // Matches the record by pointer. `hero` is a local copy, so it stays intact while the list
    // closes the gap.
    std::erase(_heroInfos, hero);
    saveHeroInfos();
    return true;
}

// Counts before it removes: asked for 3 with 2 idle copies, it removes none and returns false.
// `idle` is a list of its own, so the removals do not disturb the loop, and each of them saves the
// roster.
bool HeroDataMgr::removeInitialHeroByHeroId(std::string_view heroId, int num, std::string_view exceptId) {
    const HeroList idle = IdleInitialHeroes(heroId, exceptId);
    if (std::ssize(idle) < num)
        return false;
    for (int index = 0; index < num; ++index)
        removeHero(idle[index]->id);
    return true;
}

bool HeroDataMgr::updateHeroInfo(std::string_view id, int quality, int level, int star, int bdLevel, int bdExp) {
    const SharedHero hero = getHeroInfo(id);
    if (!hero)
        return false;
    hero->quality = quality;
    hero->level = level;
    hero->star = star;
    hero->bdLevel = bdLevel;
    hero->bdExp = bdExp;
    saveHeroInfos();
    return true;
}

// `info` may be the stored record itself. The assignments then change nothing and the call serves
// to save a record that was edited in place. An `id` that is not owned gives false.
bool HeroDataMgr::updateHeroInfo(const HeroInfo& info) {
    return updateHeroInfo(info.id, info.quality, info.level, info.star, info.bdLevel, info.bdExp);
}

// Replaces the records but not the kinds ever owned. Whoever still holds an old record no longer
// sees the roster's changes.
void HeroDataMgr::RefreshHeroDatas(HeroList datas) {
    _heroInfos = std::move(datas);
    saveHeroInfos();
}

bool HeroDataMgr::InUse(const std::string& id) const {
    return InUseTaskOrPatrol(id) || BattleTeamMgr::Instance().isInBattleTeam(id);
}

bool HeroDataMgr::InUseTaskOrPatrol(const std::string& id) const {
    return PatrolMgr::Instance().isInPatrolTeam(id) || InUseTask(id);
}

bool HeroDataMgr::InUseTask(const std::string& id) const {
    return SuddenTaskMgr::Instance().HeroInTask(id);
}

std::string HeroDataMgr::getCurHeroID() const {
    return SaveMgr::GetString(selectedKey);
}

void HeroDataMgr::setCurHeroID(std::string_view id) {
    SaveMgr::SetString(selectedKey, id);
}

// Hero "hero002" of quality 3 and star 1 gives "hero002_3_1". The selection is kept apart from the
// roster, so its hero may be missing; the stand-by key is the answer then.
std::string HeroDataMgr::getCurUseHeroKeyId() {
    const SharedHero hero = getHeroInfo(getCurHeroID());
    return hero ? fmt::format("{}_{}_{}", hero->heroId, hero->quality, hero->star) : std::string(standByKeyId);
}

HeroList HeroDataMgr::getHeroList(std::string_view exceptId) const {
    return Select(_heroInfos, exceptId, [](const HeroInfo&) { return true; });
}

HeroList HeroDataMgr::getHeroListByHeroId(std::string_view heroId, std::string_view exceptId) const {
    return Select(_heroInfos, exceptId, [&](const HeroInfo& hero) { return hero.heroId == heroId; });
}

// Reads each hero's configuration, so it throws if one has a quality and star that are not
// configured.
HeroList HeroDataMgr::getHeroListByBdId(std::string_view bdId, std::string_view exceptId) const {
    return Select(_heroInfos, exceptId, [&](const HeroInfo& hero) { return hero.Config().initialBd == bdId; });
}

HeroList HeroDataMgr::getInitialHeroListByHeroId(std::string_view heroId, std::string_view exceptId) const {
    return Select(_heroInfos, exceptId,
                  [&](const HeroInfo& hero) { return hero.heroId == heroId && hero.IsInitial(); });
}

HeroList HeroDataMgr::getAllInitialHeroList(std::string_view exceptId) const {
    return Select(_heroInfos, exceptId, [](const HeroInfo& hero) { return hero.IsInitial(); });
}

// Takes the busy heroes out of the query's own list; the roster is untouched.
HeroList HeroDataMgr::IdleInitialHeroes(std::string_view heroId, std::string_view exceptId) const {
    HeroList copies = getInitialHeroListByHeroId(heroId, exceptId);
    std::erase_if(copies, [this](const SharedHero& hero) { return InUse(hero->id); });
    return copies;
}

int HeroDataMgr::getHeroNumByHeroIdAndQualityAndStar(std::string_view heroId, int quality, int star,
                                                     std::string_view exceptId) const {
    const auto matches = [&](const SharedHero& hero) { return hero->quality == quality && hero->star == star; };
    return static_cast<int>(std::ranges::count_if(getHeroListByHeroId(heroId, exceptId), matches));
}

int HeroDataMgr::getInitialHeroNumByHeroId(std::string_view heroId, std::string_view exceptId) const {
    return static_cast<int>(getInitialHeroListByHeroId(heroId, exceptId).size());
}

int HeroDataMgr::getUnUsedInitialHeroNumByHeroId(std::string_view heroId, std::string_view exceptId) const {
    return static_cast<int>(IdleInitialHeroes(heroId, exceptId).size());
}

// Throws for an unknown kind. The first configuration is taken as the lowest grade, so the kind's
// list must not be empty. With `bdLevel` left at 0, the record does not count as initial.
SharedHero HeroDataMgr::GetDefaultHeroInfo(const std::string& heroID) const {
    const auto* configs = HeroConfigInfoMgr::Instance().getHeroConfigInfosByHeroId(heroID);
    if (!configs)
        throw std::out_of_range("there is no hero " + heroID);
    const HeroConfigInfo& lowest = configs->front();
    return std::make_shared<HeroInfo>(
        HeroInfo{.id = {}, .heroId = heroID, .level = 1, .quality = lowest.quality, .star = lowest.star});
}

void HeroDataMgr::saveHeroInfos() const {
    SaveMgr::SetList(heroesKey, _heroInfos);
}

void HeroDataMgr::saveUnlockHeros() const {
    SaveMgr::SetList(kindsKey, unlockHeros);
}

} // namespace kestrun
