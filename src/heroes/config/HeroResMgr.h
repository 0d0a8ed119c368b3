#pragma once

#include "frame/Singleton.h"
#include "items/MaterialNumModel.h"

#include <map>
#include <optional>

namespace kestrun {

/// The key of a row in the tables that go by quality and by star or level: heroResl, playerLv, cardExp and heroBdLv.
std::string GradeKey(int quality, int step);

/// The price of the next star.
struct HeroResExpend {
    /// Of the copies.
    int quality = 0;
    int qualityLv = 0;
    /// How many copies.
    int num = 0;
    MaterialNumModel expendMats;
};

/// The limits and prices that all heroes of one quality and star share.
struct HeroRes {
    int index = 0;
    int quality = 0;
    int star = 0;
    std::string showLevel;
    int maxLevel = 0;
    /// The last ordinary star; the final grade is one above it.
    int maxStar = 0;
    int maxBdLevel = 0;
    /// The quality as the player reads it.
    std::string showQy;
    /// What this star adds to the trait's bonus.
    float awardValue = 0;
    /// None at the final grade.
    std::optional<HeroResExpend> heroResExpend;
    /// What disbanding the hero returns.
    MaterialNumModel resolveMats;
};

/// The heroResl table, read once.
class HeroResMgr final : public SingletonBase<HeroResMgr> {
public:
    void Init() override;
    /// Null if there is none.
    const HeroRes* GetHeroResInQualityAndStar(int quality, int star) const;
    /// Throws if there is none.
    const HeroRes& Require(int quality, int star) const;

private:
    std::map<int, std::vector<HeroRes>> _Dics;
};

} // namespace kestrun
