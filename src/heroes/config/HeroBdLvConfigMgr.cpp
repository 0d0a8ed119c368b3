/*
 * Loads the heroBdLv table into one list per quality, then finds a level by searching the list of
 * its quality.
 */
#include "heroes/config/HeroBdLvConfigMgr.h"

#include "tables/keys/heroBdLv.h"

namespace kestrun {

REGISTER_CLASS(HeroBdLvConfigMgr);

void HeroBdLvConfigMgr::Init() {
    dic.clear();
    using enum heroBdLvType;
    for (const auto& row : Tables::heroBdLv().Rows()) {
        // These values fill HeroBdLvConfig by position, so their order must match its fields.
        dic[row.Int(quality)].push_back(
            {row.Int(quality), row.Int(bdLv), row.Text(bdValue), row.IntOr(needExp, 0), row.Text(needMtl)});
    }
}

// The result points into the stored list and holds until Init runs again.
const HeroBdLvConfig* HeroBdLvConfigMgr::GetHeroBdLvConfigByQualityAndLevel(int quality, int level) const {
    const auto levels = dic.find(quality);
    if (levels == dic.end())
        return nullptr;
    const auto found = std::ranges::find(levels->second, level, &HeroBdLvConfig::level);
    return found == levels->second.end() ? nullptr : &*found;
}

} // namespace kestrun
