#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"

namespace kestrun {

/// A taken seat of a battle team.
struct TeamHeroInfo {
    /// The seat's number; 0 is the captain's.
    int index = 0;
    /// Of the hero.
    std::string id;
};

/// The numbered battle teams, and which of them enters the fights. A team holds at most one hero of a kind; a hero may
/// sit in several teams. Every change is saved at once.
class BattleTeamMgr final : public SingletonBase<BattleTeamMgr> {
public:
    static constexpr int seatCount = 5;
    static constexpr int captainSeat = 0;
    static constexpr int noSeat = -1;

    void Init() override;

    /// The caller picks a free seat. Refuses a locked seat, a hero that is not owned and a second hero of a kind.
    bool addHeroInTeam(int teamId, const std::string& id, int index);
    bool removeHeroInTeam(int teamId, std::string_view id);

    bool isInTeam(std::string_view id, int teamId) const;
    /// In any team.
    bool isInBattleTeam(std::string_view id) const;
    /// Also true for a hero that is not owned.
    bool haveSameHero(int teamId, std::string_view id) const;
    /// The first seat that is free and unlocked, or `noSeat`.
    int getEmptySit(int teamId) const;
    /// The captain's id; empty without one.
    std::string getFirstHeroId(int teamId) const;
    bool isCapEmpty(int teamId) const;
    /// A copy of the taken seats, in the order in which they were taken.
    std::vector<TeamHeroInfo> getTeamList(int teamId) const;
    /// The unlock condition of a seat, which is the same in all teams.
    static const std::string& SeatCondition(int index);

    int getCurUseTeam() const { return curUseTeam; }
    std::vector<TeamHeroInfo> getCurUseTeamList() const { return getTeamList(curUseTeam); }
    void setCurUseTeam(int idx);

private:
    const TeamHeroInfo* FindSeat(int teamId, int index) const;
    void save() const;

    OrderedMap<int, std::vector<TeamHeroInfo>> teamDic;
    int curUseTeam = 0;
};

} // namespace kestrun
