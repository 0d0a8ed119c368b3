/*
 * Holds which hero sits in which seat of each team, and which team is in use. Seats live in a map
 * from team to seat list and are saved as one flat list in which each entry names its team; `Init`
 * groups them again. Adding and removing check against the roster and the seat's unlock condition
 * or the team, then save at once. The roster has to be loaded before `Init`, which takes an empty
 * one as a sign of damage.
 */
#include "heroes/BattleTeamMgr.h"

#include "engine/app/Log.h"
#include "frame/save/SaveMgr.h"
#include "heroes/HeroDataMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/TeamCfg.h"
#include "tables/keys/redDotConfig.h"

namespace kestrun {

REGISTER_CLASS(BattleTeamMgr);

namespace {

constexpr std::string_view teamsKey = "BattleTeam";
constexpr std::string_view curUseTeamKey = "CurUseTeam";

/// A seat as it is saved.
struct TempTeamHeroInfo {
    int index = 0;
    std::string id;
    int teamIndex = 0;

    void Fields(auto& field) { field("index", index)("id", id)("teamIndex", teamIndex); }
};

} // namespace

void BattleTeamMgr::Init() {
    curUseTeam = SaveMgr::GetInt(curUseTeamKey);
    teamDic.Clear();
    for (const TempTeamHeroInfo& seat : SaveMgr::GetList<TempTeamHeroInfo>(teamsKey))
        teamDic[seat.teamIndex].push_back({seat.index, seat.id});
    // Seats that have outlived a damaged roster could neither fight nor be cleared.
    if (!teamDic.empty() && HeroDataMgr::Instance().heroInfos().empty()) {
        SaveMgr::SetAside(teamsKey);
        teamDic.Clear();
    }
}

bool BattleTeamMgr::addHeroInTeam(int teamId, const std::string& id, int index) {
    // Whether the seat is already taken is not tested here, so the caller has to pass a free one,
    // such as `getEmptySit` returns.
    if (!BdUnlockMgr::Instance().canUnlock(SeatCondition(index)) || isInTeam(id, teamId))
        return false;
    // The roster is asked first, so an unknown id is turned down quietly before `haveSameHero`
    // could log it as an error.
    if (!HeroDataMgr::Instance().getHeroInfo(id) || haveSameHero(teamId, id))
        return false;
    teamDic[teamId].push_back({index, id});
    save();
    return true;
}

bool BattleTeamMgr::removeHeroInTeam(int teamId, std::string_view id) {
    // Being in the team also proves that `teamDic` has the team and that the search below finds
    // the seat, so `At` and `erase` get valid arguments.
    if (!isInTeam(id, teamId) || !HeroDataMgr::Instance().getHeroInfo(id))
        return false;
    auto& seats = teamDic.At(teamId);
    // A team that loses its last hero keeps an empty entry in the map. The flat save has no line
    // for it, so it is gone after the next `Init`.
    seats.erase(std::ranges::find(seats, id, &TeamHeroInfo::id));
    save();
    return true;
}

bool BattleTeamMgr::isInTeam(std::string_view id, int teamId) const {
    const auto* seats = teamDic.Find(teamId);
    return seats && std::ranges::find(*seats, id, &TeamHeroInfo::id) != seats->end();
}

bool BattleTeamMgr::isInBattleTeam(std::string_view id) const {
    return std::ranges::any_of(teamDic, [&](const auto& team) { return isInTeam(id, team.first); });
}

bool BattleTeamMgr::haveSameHero(int teamId, std::string_view id) const {
    const auto* seats = teamDic.Find(teamId);
    if (!seats)
        return false;
    HeroDataMgr& roster = HeroDataMgr::Instance();
    const SharedHero hero = roster.getHeroInfo(id);
    if (!hero) {
        Log::Error("hero not exist");
        // Answering true for an unknown hero makes a caller that wants to add it refuse.
        return true;
    }
    return std::ranges::any_of(*seats, [&](const TeamHeroInfo& seat) {
        const SharedHero seated = roster.getHeroInfo(seat.id);
        // Compares `heroId`, not the roster id: two roster entries with different ids can be the
        // same hero, and a team takes only one of them. Seats whose hero has left the roster are
        // passed over.
        return seated && seated->heroId == hero->heroId;
    });
}

int BattleTeamMgr::getEmptySit(int teamId) const {
    // A team without an entry has no seats taken, so the captain's seat is offered without asking
    // for its unlock condition.
    if (!teamDic.Contains(teamId))
        return captainSeat;
    // Returns the lowest seat that is both unlocked and free; a locked seat is skipped, not
    // treated as the end.
    for (int index = 0; index < seatCount; ++index) {
        if (BdUnlockMgr::Instance().canUnlock(SeatCondition(index)) && !FindSeat(teamId, index))
            return index;
    }
    return noSeat;
}

std::string BattleTeamMgr::getFirstHeroId(int teamId) const {
    const TeamHeroInfo* captain = FindSeat(teamId, captainSeat);
    return captain ? captain->id : std::string();
}

bool BattleTeamMgr::isCapEmpty(int teamId) const {
    return !FindSeat(teamId, captainSeat);
}

std::vector<TeamHeroInfo> BattleTeamMgr::getTeamList(int teamId) const {
    const auto* seats = teamDic.Find(teamId);
    return seats ? *seats : std::vector<TeamHeroInfo>();
}

const std::string& BattleTeamMgr::SeatCondition(int index) {
    // Seats count from 0 but the table's keys from 1, so seat 0 reads "sat1".
    return Tables::TeamCfg().GetByKeyAndType(TeamCfgKey::sys1, "sat" + std::to_string(index + 1));
}

void BattleTeamMgr::setCurUseTeam(int idx) {
    curUseTeam = idx;
    SaveMgr::SetInt(curUseTeamKey, idx);
}

const TeamHeroInfo* BattleTeamMgr::FindSeat(int teamId, int index) const {
    const auto* seats = teamDic.Find(teamId);
    if (!seats)
        return nullptr;
    const auto found = std::ranges::find(*seats, index, &TeamHeroInfo::index);
    // The pointer leads into the team's seat list, so it must not be kept across an add or a
    // remove.
    return found == seats->end() ? nullptr : &*found;
}

void BattleTeamMgr::save() const {
    std::vector<TempTeamHeroInfo> saved;
    for (const auto& [teamId, seats] : teamDic) {
        // The team number is written into each seat, because the flat list has no other place for
        // it.
        for (const TeamHeroInfo& seat : seats)
            saved.push_back({seat.index, seat.id, teamId});
    }
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Evolve_Upgrade);
    SaveMgr::SetList(teamsKey, saved);
}

} // namespace kestrun
