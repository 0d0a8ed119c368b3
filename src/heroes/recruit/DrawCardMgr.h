#pragma once

#include "engine/base/OrderedMap.h"
#include "frame/Singleton.h"

namespace kestrun {

/// One drawn card.
struct DrawnHero {
    int quality = 0;
    std::string heroId;
    int level = 1;
    int star = 1;
};

/// Draws heroes from the card pools: a quality by weight, which the pool's pity floors may overrule, then a kind of
/// that quality. It grants nothing. The pity counters are saved and last as long as the save. A pool is named by its
/// row key, and a quality is written in decimal.
class DrawCardMgr final : public SingletonBase<DrawCardMgr> {
public:
    static constexpr int noFloor = -1;

    void init();

    std::vector<DrawnHero> getRandomResultByCardPoolId(const std::string& poolId, int times);
    /// Each quality's share of the draws that no floor decides.
    OrderedMap<std::string, float> getQualityWeight(std::string_view poolID) const;
    /// 1 means that the next draw is certain to be of that quality. May be `noFloor`.
    int getFloorLeftTimes(const std::string& poolId, const std::string& quality) const;

    /// Both lists are joined by ",". Empty if nothing has a weight.
    static std::string randomByWeight(std::string_view ids, std::string_view weights);
    static std::string randomHeroIdByQuality(std::string_view ids, std::string_view weights, std::string_view quality);

private:
    struct LastDrawedTime {
        std::string quality;
        /// The pool's `drawTimes` when this floor was last reset.
        int times = 0;

        void Fields(auto& field) { field("quality", quality)("times", times); }
    };

    struct DrawCardData {
        int drawTimes = 0;
        std::vector<LastDrawedTime> lastDrawedTimes;

        void Fields(auto& field) { field("drawTimes", drawTimes)("lastDrawedTimes", lastDrawedTimes); }
        int DrawsSinceReset(std::string_view quality) const;
        void Reset(const std::string& quality);
    };

    /// By quality, the number of draws within which it is certain.
    using Floors = OrderedMap<std::string, int>;

    static std::string ApplyFloors(const Floors& floors, DrawCardData& data, std::string quality);
    void saveDrawData() const;

    OrderedMap<std::string, Floors> floorsCfg;
    OrderedMap<std::string, DrawCardData> drawCardDataDic;
};

} // namespace kestrun
