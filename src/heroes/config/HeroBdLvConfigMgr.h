#pragma once

#include "frame/Singleton.h"

#include <map>

namespace kestrun {

/// One level of a hero's own skill piece.
struct HeroBdLvConfig {
    int quality = 0;
    int level = 0;
    /// The property additions that this level brings.
    std::string addValue;
    /// To the next level; 0 at the top.
    int needExp = 0;
    std::string costItem;
};

/// The heroBdLv table, read once.
class HeroBdLvConfigMgr final : public SingletonBase<HeroBdLvConfigMgr> {
public:
    void Init() override;
    /// Null if there is none.
    const HeroBdLvConfig* GetHeroBdLvConfigByQualityAndLevel(int quality, int level) const;

private:
    std::map<int, std::vector<HeroBdLvConfig>> dic;
};

} // namespace kestrun
