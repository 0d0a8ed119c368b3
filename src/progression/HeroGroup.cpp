/*
 * Reads hero lists saved as comma-joined ids, either to find the configs behind them or to look
 * for one id.
 */
#include "progression/HeroGroup.h"

#include "engine/base/Strings.h"
#include "heroes/HeroDataMgr.h"

#include <algorithm>

namespace kestrun {

HeroConfigs ConfigsOfGroup(std::string_view heroIds) {
    HeroConfigs configs;
    for (const std::string& id : Split(heroIds, ',')) {
        if (id.empty())
            continue;
        if (const SharedHero hero = HeroDataMgr::Instance().getHeroInfo(id))
            configs.push_back(&hero->Config());
    }
    return configs;
}

bool GroupHolds(std::string_view heroIds, std::string_view id) {
    // The empty id is refused first, since a list such as "a,,b" can split into an empty entry
    // that would match it.
    return !id.empty() && std::ranges::count(Split(heroIds, ','), id) > 0;
}

} // namespace kestrun
