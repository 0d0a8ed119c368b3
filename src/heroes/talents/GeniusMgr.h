#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"

namespace kestrun {

/// The talents: upgrades that all heroes share. It knows their groups and levels; the levels that the player has bought
/// are in the profile.
class GeniusMgr final : public SingletonBase<GeniusMgr> {
public:
    /// One level of a group.
    struct GeniusConfig {
        std::string geniusId;
        int group = 0;
        /// A text id.
        int name = 0;
        int level = 0;
        /// The property additions of the level as a whole: levels do not add up.
        std::string effect;
        /// A text id; "s%" stands for the value.
        int desc = 0;
        /// The conditions for buying this level.
        std::string unlock;
        std::string imgUrl;
        /// The price, as a material list.
        std::string expend;
    };

    enum class GeniusUnlockType { passLevel = 1, level = 2 };
    enum class GeniusAddType { fixedAdd = 1, rateAdd = 2 };
    enum class GeniusId {
        damage = 1,
        defense,
        hpMax,
        hpRecover,
        upgrade,
        roleSpeed,
        lastTime,
        collectArea,
        attackArea,
        bullectSpeed,
        goldAdd,
        cd,
        bulletNum,
        critRate,
        expAdd,
        penetrate,
        repel,
        offline,
        baseBdCft = 21,
        baseBdAtk,
    };

    void initGeniusConfig();

    std::vector<int> getGroupList() const { return config.Keys(); }
    /// Null if there is none.
    const GeniusConfig* getConfigByGroupAndLevel(int group, int level) const;
    bool isMaxLevel(int type, int level) const;
    /// Whether the level after `level` may be bought.
    bool isUnlock(int group, int level) const;
    bool isUnlock(std::string_view condition) const;
    bool isUnlock(GeniusUnlockType type, std::string_view condition) const;

    /// The clauses "propertyId,isBasic,isInitBd,type,num" of all the levels owned.
    std::vector<std::string> getGeniusAddInfo() const;
    /// A bonus by its kind. Talents act through their property clauses and record none here, so the answer is 0.
    float getAddNumByTypeAndId(GeniusAddType type, GeniusId id) const;

private:
    OrderedMap<int, std::vector<GeniusConfig>> config;
    OrderedMap<GeniusAddType, OrderedMap<GeniusId, float>> addInfo;
};

} // namespace kestrun
