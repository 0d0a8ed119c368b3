/*
 * Shows either a material or a skill piece in one cell. The overload with an `ItemType` chooses by
 * looking the id up in the skill table, and sends skill pieces to `ShowSkillPiece` and materials
 * to the shorter overload, which ends in `updateItemWithIcon`. Each path stores `id`, which a
 * later tap uses.
 */
#include "items/cells/MaterialItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/Common.h"
#include "heroes/cells/StarItem.h"
#include "items/MaterialModel.h"
#include "items/cells/MaterialBgItem.h"
#include "items/windows/MaterialsInfoWindow.h"
#include "skills/SkillCombat.h"
#include "skills/SkillInfoManager.h"
#include "skills/SkillTable.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

/// The kind of star that a skill piece shows. Its frame is that of the quality one above.
enum PieceKind { buffPiece, weaponPiece, evolvedPiece };

constexpr int plainQuality = 1;

} // namespace

REGISTER_CLASS(MaterialItem);

int MaterialItem::getType(const std::string& itemId) {
    return SkillTable::Instance().dicAllSkillIn.Contains(itemId) ? 1 : 0;
}

void MaterialItem::Bind(Binder& layout) {
    layout.Field("imgBg", imgBg);
    layout.Field("imgIcon", imgIcon);
    layout.Field("txtNum", txtNum);
    layout.Field("starItem", starItem);
    layout.Field("stars", content);
    layout.Value("showStars", isShowStar);
    layout.Click(".", this, &MaterialItem::OnClick);
}

// The `ItemType` is ignored, since the id alone decides. For a skill piece `id` must be set first,
// because `ShowSkillPiece` reads it.
void MaterialItem::updateItem(const std::string& itemId, std::string_view amount, ItemType, bool isShowChange) {
    if (getType(itemId) == 1) {
        id = itemId;
        ShowSkillPiece(ParseInt(amount), isShowChange);
    } else {
        updateItem(itemId, amount);
        // Replaces the frame of the material's own quality, which the call above has just set.
        imgBg->SetPicture(MaterialBgItem::QualityFrame(plainQuality));
    }
}

void MaterialItem::updateItem(const std::string& itemId, std::string_view amount) {
    updateItemWithIcon(Tables::materials().Text(itemId, materialsType::imgUrl), amount, itemId);
}

void MaterialItem::updateItemWithIcon(std::string_view iconPath, std::string_view amount, const std::string& itemId) {
    id = itemId;
    imgIcon->SetPicture(iconPath);
    // The frame follows the material's id even when the icon comes from elsewhere.
    imgBg->SetPicture(MaterialBgItem::QualityFrame(MaterialModel(ParseKey<materialsKey>(id)).Quality));
    txtNum->SetText(Common::ValueChange(ParseFloat(amount)));
    // The cell may have shown a skill piece before, whose stars must go.
    content->SetActive(false);
}

void MaterialItem::ShowSkillPiece(int level, bool isShowChange) {
    const SkillInfoManager& skills = SkillInfoManager::Instance();
    PieceKind kind = buffPiece;
    // A buff piece is never shown as evolved, whatever `isShowChange` says.
    if (!SkillTable::Instance().dicBuffIn.Contains(id))
        kind = isShowChange && skills.isBdMaxLevel(id) ? evolvedPiece : weaponPiece;

    imgIcon->SetPicture(skills.getSkillConfigByIdAndLv(id, level).imgUrl);
    // The kinds count from 0 and the frames from 1, so a buff piece gets frame 1, a weapon 2 and
    // an evolved one 3. Reordering the enum would change the frames.
    imgBg->SetPicture(MaterialBgItem::QualityFrame(kind + 1));
    txtNum->SetText("");
    content->SetActive(isShowStar);
    if (!isShowStar)
        return;
    // An evolved piece has a single star. Any other has one for each level it can reach, with
    // those below `level` lit: level 3 of 5 passes true for indexes 0 to 2.
    const int total = kind == evolvedPiece ? 1 : skills.getMaxLv(id);
    FillCells(starItem, std::views::iota(0, total),
              [=](StarItem& star, int index) { star.updateItem(kind, false, index < level); });
}

void MaterialItem::OnClick() {
    // A handler replaces the info window altogether. It receives the cell, so it can read `id`.
    if (funClick)
        funClick(*this);
    else
        UIManager::OpenUIWindow<MaterialsInfoWindow>()->SetInfo(id, GetNode());
}

} // namespace kestrun
