/*
 * Builds the save in a fixed order: the levels are passed, their income is added up in a Purse,
 * and the purse is spent on draws, then on talents, then on hero levels. Each step takes what the
 * one before has left. The purse lives only for this call, while the results go into the game's
 * own managers. Each choice follows list order or quality and none is random, so equal tables and
 * an equal starting save give an equal team.
 */
#include "dev/autoplay/ReferenceTeam.h"

#include "dev/drive/FightPlayer.h"
#include "engine/base/Strings.h"
#include "frame/profile/PlayerInfoMgr.h"
#include "heroes/BattleTeamMgr.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "heroes/talents/GeniusMgr.h"
#include "levels/LevelTables.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/cardPool.h"
#include "tables/keys/commonCfg.h"
#include "tables/keys/initialCfg.h"
#include "tables/keys/materials.h"
#include "tables/keys/recruit.h"
#include "tables/keys/taskPointCfg.h"

#include <map>

namespace kestrun {
namespace {

/// The share of all gold that may go into talents.
constexpr double talentShare = 0.25;
/// Single draws, in the order in which they get the gems.
constexpr recruitKey boxes[] = {recruitKey::rct04, recruitKey::rct02};

/// What has been earned and not yet spent. Amounts are material lists.
class Purse {
public:
    // Spend calls this with -1 to take a price away. The amount is widened before the
    // multiplication, so the product cannot overflow an int.
    void Earn(std::string_view amounts, int times = 1) {
        for (const MaterialNumModel& amount : ParseMaterialList(amounts))
            held[amount.Key] += std::int64_t{amount.Num} * times;
    }

    /// All of it or nothing.
    bool Spend(std::string_view price) {
        const auto isShort = [this](const MaterialNumModel& amount) { return held[amount.Key] < amount.Num; };
        // The whole price is checked before anything is taken, so a refusal needs no undoing. A
        // material never earned counts as 0, since looking it up creates an empty entry.
        if (std::ranges::any_of(ParseMaterialList(price), isShort))
            return false;
        Earn(price, -1);
        return true;
    }

    std::map<materialsKey, std::int64_t> held;
};

/// A chapter takes a day, which ends with its daily boxes and a full patrol of one hero.
Purse Income(int levelsPassed) {
    Purse purse;
    for (const auto& grant : Tables::initialCfg().Entries(initialCfgKey::A1, initialCfgType::initialValue))
        purse.Earn(grant[0] + "," + grant[2]);
    const auto constants = Tables::commonCfg().GetByKey(commonCfgKey::A1);
    // Integer division, so a last patrol interval that is not full pays nothing.
    const int patrolPayouts = constants.Int(commonCfgType::offlineReward) / constants.Int(commonCfgType::refresh);
    for (int passed = 0; passed < levelsPassed; ++passed) {
        // Levels are counted from 0, and chapters and grades from 1: the first level passed is
        // chapter 1, grade 1. Only the last grade of a chapter goes on to the patrol and the daily
        // boxes, so an unfinished chapter brings just its level awards.
        const int grade = passed % levelsPerChapter + 1;
        const std::string level = MakeLevelId(passed / levelsPerChapter + 1, grade);
        purse.Earn(Tables::award().Text(level, awardType::award));
        purse.Earn(Tables::award().Text(level, awardType::firstAward));
        if (grade < levelsPerChapter)
            continue;
        purse.Earn(Tables::level().Text(level, levelType::patrolBaseAward), patrolPayouts);
        for (const std::string& box :
             Tables::taskPointCfg().List(taskPointCfgKey::daily, taskPointCfgType::rewardContent, '-'))
            purse.Earn(box);
    }
    return purse;
}

// Adds the first hero, in the order of the configuration, that has exactly this quality and is not
// yet owned. When all of that quality are owned, the draw is spent and brings nothing.
void Recruit(int quality) {
    HeroDataMgr& roster = HeroDataMgr::Instance();
    for (const std::string& kind : HeroConfigInfoMgr::Instance().HeroIds()) {
        if (!roster.isHave(kind) && Tables::materials().Int(kind, materialsType::quality) == quality)
            return roster.addHero(kind, quality, 1, 1);
    }
}

/// Every draw gives the worst quality that the pool and its guarantees allow.
void OpenBoxes(Purse& purse) {
    for (const recruitKey key : boxes) {
        const auto box = Tables::recruit().GetByKey(key);
        const auto pool = Tables::cardPool().GetByKey(box.Text(recruitType::rdmPool));
        // The itemCost price is tried first, and expend is paid only when that fails. The first
        // box is drawn until neither price can be met, and only then does the second get its turn.
        // Draws count from 1, because 0 would be a multiple of every guarantee's interval.
        for (int draw = 1; purse.Spend(box.Text(recruitType::itemCost)) || purse.Spend(box.Text(recruitType::expend));
             ++draw) {
            int quality = ParseInt(pool.List(cardPoolType::quality, ',').front());
            for (const auto& floor : pool.Entries(cardPoolType::floors)) {
                // A guarantee is a pair of quality and interval. With 4 and 10, draws 10, 20 and
                // so on give at least quality 4. If several fall on one draw, the highest holds.
                if (draw % ParseInt(floor[1]) == 0)
                    quality = std::max(quality, ParseInt(floor[0]));
            }
            Recruit(quality);
        }
    }
}

/// One level of each talent in turn.
void BuyTalents(Purse& purse) {
    // The reference stays valid although Spend may add entries to the map, as std::map does not
    // move its elements.
    std::int64_t& gold = purse.held[materialsKey::matCoin];
    const auto keptForHeroes = static_cast<std::int64_t>(static_cast<double>(gold) * (1 - talentShare));
    // The heroes' share is hidden from Spend while talents are bought and returned afterwards. Of
    // 1000 gold, 750 are set aside and 250 can be spent here. Other materials are not divided.
    gold -= keptForHeroes;
    const GeniusMgr& talents = GeniusMgr::Instance();
    PlayerInfoMgr& player = PlayerInfoMgr::Instance();
    // The flag is read and cleared at the start of each pass, so the loop ends after a full pass
    // in which nothing was bought.
    for (bool hasBought = true; std::exchange(hasBought, false);) {
        for (const int group : talents.getGroupList()) {
            const auto* next = talents.getConfigByGroupAndLevel(group, player.getGeniusLevelByType(group) + 1);
            if (next && talents.isUnlock(next->unlock) && purse.Spend(next->expend)) {
                player.updateGeniusData(group, next->level);
                hasBought = true;
            }
        }
    }
    gold += keptForHeroes;
}

/// The first captain stays, and the other open seats go to the best qualities.
HeroList SeatBestHeroes() {
    BattleTeamMgr& teams = BattleTeamMgr::Instance();
    const int team = teams.getCurUseTeam();
    for (const TeamHeroInfo& seat : teams.getCurUseTeamList()) {
        if (seat.index != BattleTeamMgr::captainSeat)
            teams.removeHeroInTeam(team, seat.id);
    }
    HeroList heroes = HeroDataMgr::Instance().heroInfos();
    // The stable sort keeps the roster's order among equal qualities, which makes the choice of
    // heroes repeatable.
    std::ranges::stable_sort(heroes, std::greater{}, &HeroInfo::quality);
    for (const SharedHero& hero : heroes) {
        const int seat = teams.getEmptySit(team);
        // The captain is still seated and must not be given a second place. Once the team is full,
        // the remaining heroes fall through without effect.
        if (seat != BattleTeamMgr::noSeat && !teams.isInTeam(hero->id, team))
            teams.addHeroInTeam(team, hero->id, seat);
    }
    // What is left is the seated team, still sorted by quality, so RaiseHeroes offers each round
    // of levels to the best hero first.
    std::erase_if(heroes, [&](const SharedHero& hero) { return !teams.isInTeam(hero->id, team); });
    return heroes;
}

/// One level of each hero in turn. What replaced heroes had cost counts too, as a reset gives it back.
void RaiseHeroes(const HeroList& team, Purse& purse) {
    const UpgradeMgr& growth = UpgradeMgr::Instance();
    for (bool hasRaised = true; std::exchange(hasRaised, false);) {
        for (const SharedHero& hero : team) {
            if (!growth.isMaxLevel(hero->quality, hero->star, hero->level) &&
                purse.Spend(growth.getUpgradeCostMaterialStr(hero->quality, hero->level))) {
                ++hero->level;
                hasRaised = true;
            }
        }
    }
    HeroDataMgr::Instance().saveHeroInfos();
}

} // namespace

void BecomeReferencePlayer(int levelsPassed) {
    if (levelsPassed <= 0)
        return;
    PassLevels(levelsPassed);
    BdUnlockMgr::Instance().updateUnlockStr();
    Purse purse = Income(levelsPassed);
    OpenBoxes(purse);
    BuyTalents(purse);
    // Seating comes after the draws, so that new heroes can compete for seats, and before the
    // raising, so that only seated heroes are paid for. Talents are bought earlier because the
    // raising may use up all the gold.
    RaiseHeroes(SeatBestHeroes(), purse);
}

} // namespace kestrun
