/*
 * Takes a recruit's price and, as a separate step, turns draws from a pool into heroes on the
 * roster; the caller has to pay first and go on only if that gave true.
 */
#include "heroes/recruit/Recruiting.h"

#include "heroes/HeroDataMgr.h"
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
    HeroDataMgr& roster = HeroDataMgr::Instance();
    std::vector<const HeroConfigInfo*> heroes;
    for (const DrawnHero& drawn : DrawCardMgr::Instance().getRandomResultByCardPoolId(poolId, count)) {
        roster.addHero(drawn.heroId, drawn.quality, drawn.level, drawn.star);
        // Relies on `addHero` placing the new hero last in the roster.
        heroes.push_back(&roster.heroInfos().back()->Config());
    }
    return heroes;
}

} // namespace kestrun
