/*
 * Groups the rows of the force table by force and finds the bonuses that a number of kinds earns.
 * Loading and lookup use the same parser, so a force's name and its number lead to the same tiers.
 */
#include "heroes/config/ForceConfigMgr.h"

#include "tables/keys/force.h"

namespace kestrun {

REGISTER_CLASS(ForceConfigMgr);

HeroForceId ParseHeroForceId(std::string_view text) {
    using enum HeroForceId;
    static constexpr std::pair<std::string_view, HeroForceId> names[] = {
        {"superHero", superHero}, {"ninja", ninja}, {"kongfu", kongfu},
        {"toughGuy", toughGuy},   {"qmr", qmr},     {"oldGod", oldGod},
    };
    for (const auto& [name, id] : names) {
        if (name == text)
            return id;
    }
    // Text that matches no name is read as the number itself: "452" gives ninja.
    return static_cast<HeroForceId>(ParseInt(text));
}

void ForceConfigMgr::Init() {
    forceCfgDic.clear();
    for (const auto& row : Tables::force().Rows()) {
        const HeroForceId id = ParseHeroForceId(row.Text(forceType::forceId));
        forceCfgDic[id].push_back({.forceId = id,
                                   .forceName = row.Text(forceType::forceName),
                                   .forceLv = row.Int(forceType::forceLv),
                                   .needNum = row.Int(forceType::needNum),
                                   .effects = row.Text(forceType::effectValue),
                                   .desc = row.Text(forceType::des)});
    }
}

std::optional<LifeSkills> ForceConfigMgr::getLifeSkillDicByForeIdAndNum(std::string_view forceId, int num) const {
    // The parser throws on an empty text, so an empty id is treated as an unknown force before it
    // gets there.
    const auto tiers = forceId.empty() ? forceCfgDic.end() : forceCfgDic.find(ParseHeroForceId(forceId));
    if (tiers == forceCfgDic.end())
        return std::nullopt;
    std::optional<LifeSkills> bonuses;
    for (const ForceConifg& tier : tiers->second) {
        // emplace() drops the bonuses of the tier before, so the last match in table order wins.
        // With needs of 2, 4 and 6 and num 5, the tier for 2 is built and then replaced by the one
        // for 4. This relies on a force's rows standing in rising order of needNum.
        if (tier.needNum >= 0 && tier.needNum <= num)
            AddLifeSkills(bonuses.emplace(), tier.effects);
    }
    return bonuses;
}

} // namespace kestrun
