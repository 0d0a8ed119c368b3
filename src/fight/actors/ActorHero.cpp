/*
 * Prepares an owned hero for the fight: LoadHero turns its roster entry into base numbers and
 * recorded bonuses, and GiveInitialWeapon hands the runner the weapon noted there. LoadHero must
 * run first, since it also finds the runner.
 */
#include "fight/actors/ActorHero.h"

#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfo.h"
#include "heroes/talents/GeniusMgr.h"
#include "skills/properties/ActorPropertyCommon.h"
#include "skills/runners/SkillAble.h"

namespace kestrun {

SkillAble* ActorHero::Runner() const {
    return skillAble.Get();
}

const HeroConfigInfo& ActorHero::LoadHero(const ActorInfo& actorInfo) {
    const SharedHero hero = HeroDataMgr::Instance().getHeroInfo(actorInfo.strCardID);
    if (!hero)
        throw std::out_of_range("the roster has no hero " + actorInfo.strCardID);
    const HeroConfigInfo& config = hero->Config();

    vForward = {1, 0};
    skillAble = GetNode().Get<SkillAble>();
    baseProperty = ActorPropertyCommon::GetBaseProperty(hero->quality, hero->level);
    // These lines follow the assignment above, which replaces the whole of baseProperty and would
    // wipe them.
    baseProperty.fScale = config.imgScale;
    baseProperty.initialBd = config.initialBd;
    for (const std::string& clause : GeniusMgr::Instance().getGeniusAddInfo())
        addProperty(PropertyAddType::UnClearBdId, clause);
    ActorPropertyCommon::AddHeroEffects(config, propertyAddCommon);
    return config;
}

void ActorHero::GiveInitialWeapon() {
    skillAble->AddSkill(baseProperty.initialBd, 1);
}

} // namespace kestrun
