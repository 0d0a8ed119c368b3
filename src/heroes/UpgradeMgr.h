#pragma once

#include "frame/Singleton.h"
#include "heroes/HeroInfo.h"
#include "heroes/config/PanelEffect.h"
#include "items/MaterialNumModel.h"

namespace kestrun {

/// The rules of hero growth: levels, their reset, stars, and the level of a hero's own skill piece. It keeps no state.
/// Costs come as material list texts, or as amounts by material name in order of first appearance.
class UpgradeMgr final : public SingletonBase<UpgradeMgr> {
public:
    /// Stands for an amount of experience where the skill piece can rise no further.
    static constexpr int noFurtherLevel = -1;

    struct LevelAndExp {
        int level;
        /// Or `noFurtherLevel`.
        int exp;

        bool operator==(const LevelAndExp&) const = default;
    };

    // Level
    bool isMaxLevel(int quality, int star, int level) const;
    int getMaxLevel(int quality, int star) const;
    int getNextLevel(int quality, int star, int level) const;
    /// From `level` to the next.
    const std::string& getUpgradeCostMaterialStr(int quality, int level) const;
    MaterialCounts getUpgradeCost(int starLv, int endLv, int quality) const;
    /// Opens the shortage window for a material that is short.
    bool checkEnough(int quality, int level) const;
    bool canUpgrade(int quality, int star, int level) const;
    bool canUpgrade(std::string_view id) const;
    /// The highest level that the materials held pay for.
    int getMaxUpgradeLevel(int quality, int star, int startLv) const;
    void costItem(int quality, int level);
    /// One level, which the caller has paid for with `costItem`.
    bool addLevel(std::string_view id);
    /// Pays for the levels itself.
    bool addLevel(std::string_view id, int targetLv);

    // Reset
    const std::string& getResetCostMaterialStr(int quality, int star) const;
    /// Opens the shortage window for a material that is short.
    bool checkEnoughReset(int quality, int star) const;
    MaterialCounts getResetReturnMaterial(const HeroInfo& info) const;
    /// Back to level 1, with a refund of the levels. The caller has paid for the reset.
    void resetHero(HeroInfo& info);

    // Star
    /// The top star is the final grade, one above `getMaxStar`.
    bool isMaxStar(int quality, int star) const;
    bool isMaxStar(std::string_view id) const;
    int getMaxStar(int quality, int star) const;
    /// Whether the materials and the idle copies for the next star are held.
    bool isEnoughUpstage(std::string_view heroId, std::string_view id, int quality, int star, bool isShowTips) const;
    bool isEnoughUpstage(std::string_view id, bool isShowTips) const;
    /// The caller has taken the copies and the materials.
    bool addStar(std::string_view id);

    // Skill piece
    bool isMaxBdLevel(int quality, int star, int level) const;
    int getMaxBdLevel(int quality, int star) const;
    /// From `level` to the next, or `noFurtherLevel`.
    int getNeedExp(int quality, int star, int level) const;
    /// Up to the top level, or `noFurtherLevel`.
    int getTotalNeedExp(int quality, int star, int level, int curExp) const;
    /// What feeding these heroes would give; 0 if one of them is not owned.
    int getAddExp(const std::vector<std::string>& ids, std::string_view targetId) const;
    /// For ids joined by ",".
    int getAddExp(std::string_view addHeroIds, std::string_view targetId) const;
    LevelAndExp getFinalLevelAndExp(const HeroInfo& info, int addExp) const;
    /// Feeds the heroes to the target, which uses them up.
    bool addBdExp(const std::vector<std::string>& ids, std::string_view targetId);
    /// The bonuses of all levels up to `level`, merged.
    std::vector<panelEftBean> getBdPanelEft(int quality, int star, int level) const;
};

} // namespace kestrun
