#include "shop/ShopPage.h"

#include "engine/scene/Binder.h"
#include "frame/events/GlobalEvent.h"
#include "progression/reddots/RedDotMgr.h"
#include "tables/keys/materials.h"
#include "tables/keys/redDotConfig.h"
#include "ui/widgets/SelectBtnsGroup.h"

namespace kestrun {

REGISTER_CLASS(ShopPage);

void ShopPage::Bind(Binder& layout) {
    layout.Field("m_BtnsGroup", m_BtnsGroup);
    layout.Field("m_Panels", m_Panels);
    m_BtnsGroup->BtnClickCall = {this, &ShopPage::ShowPanelOf};
}

void ShopPage::WhenCreated() {
    ClickPage(boxPage);
    GlobalEvent::AddEvent(EMCommonEvent::MaterialChange, {this, &ShopPage::OnMaterialChange});
    // Keys also come while there is no shop to hear of them: at the first start, and in a fight.
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Shop_Box);
}

void ShopPage::ClickPage(std::string_view name) {
    m_BtnsGroup->SetSelect(name);
}

void ShopPage::ShowPanelOf(SelectBtn& button) {
    for (Node* panel : m_Panels->Children())
        panel->SetActive(panel->name == button.Name() + "Panel");
}

void ShopPage::OnMaterialChange(const ObjectArray& args) {
    using enum materialsKey;
    if (const auto key = args.Get<materialsKey>(0); key == mtl601 || key == mtl602 || key == mtl603)
        RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Shop_Box);
}

} // namespace kestrun
