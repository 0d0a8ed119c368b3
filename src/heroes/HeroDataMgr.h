#pragma once

#include "frame/Singleton.h"
#include "heroes/HeroInfo.h"

namespace kestrun {

/// The roster: the heroes that the player owns, and the kinds ever owned. Every change is saved at once. Where a query
/// takes `exceptId`, that hero is left out of the answer.
class HeroDataMgr final : public SingletonBase<HeroDataMgr> {
public:
    using HeroInfo = kestrun::HeroInfo;

    void Init() override;

    /// The stored list, which the hero screens sort in place. Walk a copy if heroes may come or go meanwhile.
    HeroList& heroInfos() { return _heroInfos; }
    /// Null, and logged, if the hero is not owned.
    SharedHero getHeroInfo(std::string_view id);
    const std::vector<std::string>& getUnlockHero() const { return unlockHeros; }
    /// Whether the kind was ever owned.
    bool isHave(std::string_view heroId) const;

    /// `isUse` seats the hero at `teamIndex` of the first battle team, and `isTeam` sends it on patrol.
    void addHero(const std::string& heroId, int quality, int level, int star, bool isUse = false, bool isTeam = false,
                 int teamIndex = 0);
    /// Refuses a hero that is in use.
    bool removeHero(std::string_view id);
    /// Removes `num` idle initial copies of a kind, or none if there are fewer.
    bool removeInitialHeroByHeroId(std::string_view heroId, int num, std::string_view exceptId);
    bool updateHeroInfo(std::string_view id, int quality, int level, int star, int bdLevel, int bdExp);
    bool updateHeroInfo(const HeroInfo& info);
    void RefreshHeroDatas(HeroList datas);

    /// In a battle team, on patrol or on a mission.
    bool InUse(const std::string& id) const;
    bool InUseTaskOrPatrol(const std::string& id) const;
    bool InUseTask(const std::string& id) const;

    /// The hero last selected in the hub; empty if there never was one.
    std::string getCurHeroID() const;
    void setCurHeroID(std::string_view id);
    /// The selected hero's key in the heroLv table.
    std::string getCurUseHeroKeyId();

    HeroList getHeroList(std::string_view exceptId = {}) const;
    HeroList getHeroListByHeroId(std::string_view heroId, std::string_view exceptId = {}) const;
    /// The heroes whose own skill piece is `bdId`.
    HeroList getHeroListByBdId(std::string_view bdId, std::string_view exceptId = {}) const;
    HeroList getInitialHeroListByHeroId(std::string_view heroId, std::string_view exceptId = {}) const;
    HeroList getAllInitialHeroList(std::string_view exceptId = {}) const;
    int getHeroNumByHeroIdAndQualityAndStar(std::string_view heroId, int quality, int star,
                                            std::string_view exceptId = {}) const;
    int getInitialHeroNumByHeroId(std::string_view heroId, std::string_view exceptId = {}) const;
    int getUnUsedInitialHeroNumByHeroId(std::string_view heroId, std::string_view exceptId = {}) const;

    /// A record to show a kind by, at its lowest grade. It is no part of the roster.
    SharedHero GetDefaultHeroInfo(const std::string& heroID) const;

    void saveHeroInfos() const;
    void saveUnlockHeros() const;

private:
    SharedHero Find(std::string_view id) const;
    HeroList IdleInitialHeroes(std::string_view heroId, std::string_view exceptId) const;

    HeroList _heroInfos;
    std::vector<std::string> unlockHeros;
};

} // namespace kestrun
