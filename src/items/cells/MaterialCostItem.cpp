/*
 * Shows a cost as coloured text beside an icon, comparing what is needed with what the player has.
 * `updateItem` handles materials and `updateHero` handles copies of a hero. Each sets the icon's
 * scale and the background anew, so one cell can switch between the two.
 */
#include "items/cells/MaterialCostItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/Common.h"
#include "heroes/HeroDataMgr.h"
#include "heroes/config/HeroConfigInfo.h"
#include "items/MaterialsMgr.h"
#include "tables/keys/materials.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

/// Leaves room for the frame around a hero's portrait.
constexpr float portraitScale = 0.8f;

// The colour is written into the text as a tag, so the text widget has to read rich text.
std::string Coloured(bool isShort, std::string_view text) {
    return fmt::format("<color={}>{}</color>", isShort ? "#ff0000" : "#ffffff", text);
}

} // namespace

REGISTER_CLASS(MaterialCostItem);

void MaterialCostItem::Bind(Binder& layout) {
    layout.Field("imgIcon", imgIcon);
    layout.Field("imgBg", imgBg);
    layout.Field("txtNum", txtNum);
}

void MaterialCostItem::updateItem(const std::string& id, int needNum, bool isShowCur) {
    const std::int64_t held = MaterialsMgr::GetNum(id);
    const std::string heldPart = isShowCur ? Common::ValueChange(static_cast<double>(held)) + "/" : "";
    // Holding exactly the needed amount is enough and stays white. The comparison uses the full
    // numbers, not the shortened texts.
    txtNum->SetText(Coloured(held < needNum, heldPart + Common::ValueChange(needNum)));
    imgIcon->SetPicture(Tables::materials().Text(id, materialsType::imgUrl));
    // Undoes the smaller scale and the background that `updateHero` may have left on this cell.
    imgIcon->GetNode().SetScale(1);
    imgBg->SetActive(false);
}

void MaterialCostItem::Show(const MaterialNumModel& cost) {
    updateItem(NameOf(cost.Key), cost.Num, false);
}

void MaterialCostItem::updateHero(const std::string& heroId, int quality, int star, int num,
                                  const std::string& excludedId) {
    const int idle = HeroDataMgr::Instance().getUnUsedInitialHeroNumByHeroId(heroId, excludedId);
    // Two copies needed with one idle reads "1/2" in red.
    txtNum->SetText(Coloured(idle < num, fmt::format("{}/{}", idle, num)));
    // This `HeroInfo` is a temporary with an empty id, made only to look up the portrait. It lives
    // until the end of the statement, so the icon's path can still be read from it.
    imgIcon->SetPicture(HeroInfo{.id = {}, .heroId = heroId, .quality = quality, .star = star}.Config().iconUrl);
    imgIcon->GetNode().SetScale(portraitScale);
    imgBg->SetPicture(fmt::format("Images/common/evolve_img_10_{}", quality));
    imgBg->SetActive(true);
}

} // namespace kestrun
