#pragma once

#include "frame/Singleton.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

/// What the pass's windows hear. None has arguments.
enum class EMPassPort {
    updateBuyView,
    /// The pass was bought, or points were granted.
    updatePassPortView,
    /// Rewards were claimed.
    updatePassPortItem,
    /// A new season began.
    updatePassPort,
};

struct PassPortInfo {
    int level = 1;
    /// Towards the next level.
    int exp = 0;

    void Fields(auto& field) { field("level", level)("exp", exp); }
};

/// The battle pass: a season's level, and the claims on its free ("ordinary") and its bought ("super") track. Levels
/// never end; those above the table share one row. A season starts once the feature is unlocked, and its end clears
/// all.
class PassPortMgr final : public SingletonBase<PassPortMgr> {
public:
    /// Stands for all levels above `maxLevel`.
    static constexpr int overflowLevel = 0;

    void Init() override;
    /// Starts a season if none is running and the feature is unlocked.
    void CheckSeason();
    /// Does nothing while the feature is locked.
    void reset();
    /// From now; 0 if no season is running.
    std::int64_t SecondsLeft() const;

    int getLevel() const { return info.level; }
    /// The points from this level to the next.
    int CostOf(int level) const;
    MaterialNumModel RewardOf(int level, bool isOrdinary) const;
    void addExp(int count);
    /// `PurchaseEffects` calls it.
    void onBuy();

    bool isReceived(int level, bool isOrdinary) const;
    /// Marks a claim, or with `overflowLevel` all that are open above the table. False if there was none to mark.
    bool updataReceiveStatus(int level, bool isOrdinary);
    /// Whether a reached level is unclaimed, whether or not the pass is bought.
    bool haveReward(bool isOrdinary) const;
    /// Claims all that can be, except the hero boxes that still need a choice.
    void getAll();
    /// The sum of the super track, with the overflow row once.
    MaterialCounts getAllSuperReward() const;

    void selectHero(const std::string& heroId);
    /// The hero kind that boxes of this quality give this season; empty before the choice.
    std::string getSelectedHeroId(std::string_view quality) const;

    // To be read only.
    bool isBoughgt = false;
    PassPortInfo info;
    /// Empty before the first season.
    std::string startDate;
    int maxLevel = -1;

private:
    void initMaxLevel();
    bool IsSeasonOver() const;
    void Load();
    void ClaimInto(MaterialCounts& sums, int level, bool isOrdinary);

    std::string ordinaryReceivedStr;
    std::string superReceivedStr;
    std::string getHeroId;
    bool IsInit = false;
};

} // namespace kestrun
