/*
 * Fills the corner of a portrait in one of two ways and hides the other: a row of signs for force
 * and trait, or the picture of the hero's initial skill piece. `HeroBadges` makes the choice, and
 * each `ForceItem` draws one sign on a disc picked by quality.
 */
#include "heroes/cells/HeroBadges.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "frame/common/GameCommon.h"
#include "heroes/config/HeroConfigInfo.h"
#include "skills/SkillCombat.h"
#include "skills/SkillInfoManager.h"

namespace kestrun {

REGISTER_CLASS(ForceItem);
REGISTER_CLASS(HeroBadges);

void ForceItem::Bind(Binder& layout) {
    layout.Field(".", imgBg);
    layout.Field("forceIcon", imgIcon);
}

void ForceItem::updateItem(std::string_view id, int quality) {
    imgBg->SetPicture("Images/common/choose_img_5_" + std::to_string(quality));
    imgIcon->SetPicture(EffectIconPath(id));
}

void HeroBadges::Bind(Binder& layout) {
    layout.Field("listForce", listForce);
    layout.Field("forceItem", forceItem);
    layout.Field("imgBdBg", imgBdBg);
    layout.Field("imgBD", imgBD);
}

void HeroBadges::Show(const HeroConfigInfo& config, bool isShowForce) {
    listForce->SetActive(isShowForce);
    imgBdBg->SetActive(!isShowForce);
    if (isShowForce) {
        // The force comes before the trait. An empty id is dropped, so a hero with a trait alone
        // gets one badge.
        std::vector ids{config.forceId, config.feature};
        std::erase(ids, "");
        FillCells(forceItem, ids,
                  [&](ForceItem& badge, const std::string& id) { badge.updateItem(id, config.quality); });
    } else {
        imgBdBg->SetPicture(GameCommon::getBdBgUrlByQuality(config.quality));
        // Level 1 whatever the hero has reached, as a config carries no progress of the skill
        // piece.
        imgBD->SetPicture(SkillInfoManager::Instance().getSkillConfigByIdAndLv(config.initialBd, 1).imgUrl);
    }
}

} // namespace kestrun
