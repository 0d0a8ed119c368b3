/*
 * Draws the figures, stars and flashes with which a hero's star-up is shown. StarUpPreview drives
 * two UpstageHeroItem podiums, the hero as it is and with its next star, and hides the second one
 * and the arrow if there is none. updateRoleNode has to run before playUpstageEffect, since it
 * puts the flash in place.
 */
#include "heroes/growth/UpstageHeroItem.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "frame/time/DelayCB.h"
#include "heroes/UpgradeMgr.h"
#include "heroes/cells/HeroAnimItem.h"
#include "heroes/cells/HeroStars.h"
#include "heroes/config/HeroConfigInfo.h"

namespace kestrun {
namespace {

constexpr float effectSeconds = 0.5f;
constexpr float cheerSeconds = 0.8f;

} // namespace

REGISTER_CLASS(UpstageHeroItem);
REGISTER_CLASS(StarUpPreview);

std::string StarUpEffectPath(int quality) {
    return "effects/UI/Prefab/FX_ui_qianghua/FX_ui_qianghua_" + std::to_string(quality);
}

void UpstageHeroItem::Bind(Binder& layout) {
    layout.Field("roleNode", roleNode);
    layout.Field("listStar", listStar);
    layout.Field("effectNode", effectNode);
}

void UpstageHeroItem::updateRoleNode(const HeroConfigInfo& config) {
    // The figure and its flash are built anew only when the picture path changes; the stars are
    // drawn on each call. The old flash is destroyed first, so that there is just one, and it
    // stays hidden until it is played.
    if (config.uiUrl != preHeroUrl) {
        preHeroUrl = config.uiUrl;
        roleNode->SetInfo(config.uiUrl);
        effectNode->SetActive(false);
        effectNode->DestroyChildren();
        Instantiate(StarUpEffectPath(config.quality), effectNode);
    }
    listStar->Show(config.quality, config.star);
}

void UpstageHeroItem::playUpstageEffect() {
    // A second call restarts the half second. Played again after 0.3 s, the flash would otherwise
    // be hidden at 0.5 s by the first timer instead of at 0.8 s.
    if (_timer)
        DelayCB::DestroyTimer(_timer);
    effectNode->SetActive(true);
    _timer = DelayCB::DelayCallBack(effectSeconds, {this, [this] { effectNode->SetActive(false); }});
}

void UpstageHeroItem::Walk() {
    roleNode->Loop("walk");
}

void UpstageHeroItem::Cheer(Callback<> whenOver) {
    roleNode->Loop("skill");
    const auto end = [this, whenOver] {
        // The walk starts last, so it replaces any animation that `whenOver` gives this figure.
        whenOver();
        Walk();
    };
    DelayCB::DelayCallBack(cheerSeconds, {this, end});
}

void StarUpPreview::Bind(Binder& layout) {
    layout.Field("curHeroScript", curHeroScript);
    layout.Field("nextHeroScript", nextHeroScript);
    layout.Field("imgArrow", imgArrow);
}

void StarUpPreview::updateHero(const HeroInfo& hero) {
    const bool hasNext = !UpgradeMgr::Instance().isMaxStar(hero.quality, hero.star);
    nextHeroScript->SetActive(hasNext);
    imgArrow->SetActive(hasNext);
    curHeroScript->updateRoleNode(hero.Config());
    if (hasNext)
        nextHeroScript->updateRoleNode(hero.NextStarConfig());
}

void StarUpPreview::playUpstageEffect() {
    curHeroScript->playUpstageEffect();
    nextHeroScript->playUpstageEffect();
}

} // namespace kestrun
