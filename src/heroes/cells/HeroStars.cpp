/*
 * Draws a hero's stars in two ways. One asks UpgradeMgr how many places a quality and star need,
 * fills that many cells from a template and lets each cell pick its picture and size. The other
 * takes a text and switches nodes that already stand in the layout.
 */
#include "heroes/cells/HeroStars.h"

#include "engine/base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "heroes/UpgradeMgr.h"

namespace kestrun {

REGISTER_CLASS(HeroStarItem);
REGISTER_CLASS(HeroStarRow);
REGISTER_CLASS(StarBg);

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
    // The final grade has one cell for the whole row. Otherwise, with a maximum of 5 and star 3,
    // places 0 to 2 show their icon and places 3 and 4 hide it.
    const int places = isFinal ? 1 : rules.getMaxStar(quality, star);
    FillCells(starItem, std::views::iota(0, places),
              [&](HeroStarItem& cell, int place) { cell.updateItem(place < star, isFinal); });
}

void StarBg::Bind(Binder& layout) {
    layout.Fields("star", Stars);
    layout.Field("GrayStars", GrayStars);
}

void StarBg::SetInfo(std::string_view starstr) {
    const auto parts = Split(starstr, '.');
    const int whole = ParseInt(parts.front());
    for (int i = 0; i < std::ssize(Stars); ++i)
        Stars[i]->SetActive(i < whole);
    // Only the presence of a second part counts; its digits are not read.
    GrayStars->SetActive(parts.size() > 1);
}

} // namespace kestrun
