#include "heroes/recruit/Recruiting.h"

#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "heroes/recruit/DrawCardMgr.h"
#include "items/MaterialsMgr.h"

namespace kestrun {

bool PayForRecruit(const MaterialNumModel& price) {
    if (!MaterialsMgr::EnoughNum(price.Key, price.TotalNum(), true))
        return false;
    MaterialsMgr::DelNum(price.Key, price.TotalNum());
    return true;
}

std::vector<const HeroConfigInfo*> RecruitHeroes(const std::string& poolId, int count) {
    const HeroConfigInfoMgr& configs = HeroConfigInfoMgr::Instance();
    std::vector<const HeroConfigInfo*> heroes;
    for (const DrawnHero& drawn : DrawCardMgr::Instance().getRandomResultByCardPoolId(poolId, count)) {
        // A faulty pool may draw no kind, which the look-up logs.
        if (const auto* config =
                configs.getHeroInfoByHeroIdAndQualityAndStar(drawn.heroId, drawn.quality, drawn.star)) {
            HeroDataMgr::Instance().addHero(drawn.heroId, drawn.quality, drawn.level, drawn.star);
            heroes.push_back(config);
        }
    }
    return heroes;
}

} // namespace kestrun
