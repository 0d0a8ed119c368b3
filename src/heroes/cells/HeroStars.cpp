#include "heroes/cells/HeroStars.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "heroes/UpgradeMgr.h"

namespace kestrun {

REGISTER_CLASS(HeroStarItem);
REGISTER_CLASS(HeroStarRow);

void HeroStarItem::Bind(Binder& layout) {
    layout.Field("iconStar", iconStar);
    layout.Value("spNormalStar", spNormalStar);
    layout.Value("spMaxStar", spMaxStar);
    layout.Value("maxStarScale", maxStarScale);
}

void HeroStarItem::updateItem(bool isShowStar, bool isMaxStar) {
    iconStar->SetActive(isShowStar);
    iconStar->SetPicture(isMaxStar ? spMaxStar : spNormalStar);
    iconStar->GetNode().SetScale(isMaxStar ? maxStarScale : 1);
}

void HeroStarRow::Bind(Binder& layout) {
    layout.Field("starItem", starItem);
}

void HeroStarRow::Show(int quality, int star) {
    const UpgradeMgr& rules = UpgradeMgr::Instance();
    const bool isFinal = rules.isMaxStar(quality, star);
    const int places = isFinal ? 1 : rules.getMaxStar(quality, star);
    FillCells(starItem, std::views::iota(0, places),
              [&](HeroStarItem& cell, int place) { cell.updateItem(place < star, isFinal); });
}

} // namespace kestrun
