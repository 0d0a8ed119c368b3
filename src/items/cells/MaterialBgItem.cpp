/*
 * Draws a material as an icon on a quality frame with its amount, and opens the info window on a
 * tap. `SetInfo` must come before the first tap, since it stores the key that `OnClick` passes on.
 */
#include "items/cells/MaterialBgItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/common/Common.h"
#include "items/MaterialModel.h"
#include "items/windows/MaterialsInfoWindow.h"
#include "tables/keys/materials.h"
#include "ui/framework/UIManager.h"

namespace kestrun {

REGISTER_CLASS(MaterialBgItem);

// Quality 3 gives "Images/common/chest_img_1_3"; 0 or less gives the name without a number. Other
// cells use this too, so the picture names must keep this pattern.
std::string MaterialBgItem::QualityFrame(int quality) {
    // A material without a quality has the plain frame, whose name ends before the number.
    const std::string frame = "Images/common/chest_img_1_";
    return quality > 0 ? frame + std::to_string(quality) : frame;
}

void MaterialBgItem::Bind(Binder& layout) {
    layout.Field("m_Icon", m_Icon);
    layout.Field("m_bg", m_bg);
    layout.Field("m_NumText", m_NumText);
    layout.Field("m_mask", m_mask);
    layout.Field(".", button);
    layout.Click(".", this, &MaterialBgItem::OnClick);
}

// Sets every part of the cell on each call, the mask included, so a cell that is filled again
// keeps nothing from its last reward.
void MaterialBgItem::SetInfo(materialsKey key, std::int64_t num, bool isShowMask) {
    const MaterialModel material(key);
    m_key = key;
    m_Icon->SetPicture(material.ImgUrl);
    m_bg->SetPicture(QualityFrame(material.Quality));
    m_NumText->SetText("x" + Common::ValueChange(static_cast<double>(num)));
    m_mask->SetActive(isShowMask);
}

void MaterialBgItem::SetInfo(std::string_view keyName, std::int64_t num) {
    SetInfo(ParseKey<materialsKey>(keyName), num);
}

void MaterialBgItem::SetClickAble(bool value) {
    // The tap then goes to whatever holds the cell.
    button->GetWidget().touchable = value;
}

void MaterialBgItem::OnClick() {
    // The cell's own node goes along as the anchor below which the window places its panel.
    UIManager::OpenUIWindow<MaterialsInfoWindow>()->SetInfo(m_key, GetNode());
}

} // namespace kestrun
