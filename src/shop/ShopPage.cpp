/*
 * Switches shop panels by name: selecting a button leads to ShowPanelOf, which turns one panel on
 * and its siblings off.
 */
#include "shop/ShopPage.h"

#include "engine/scene/Binder.h"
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
}

void ShopPage::ClickPage(std::string_view name) {
    m_BtnsGroup->SetSelect(name);
}

void ShopPage::ShowPanelOf(SelectBtn& button) {
    // Button "Box" activates "BoxPanel"; a button without a matching panel hides them all.
    for (Node* panel : m_Panels->Children())
        panel->SetActive(panel->name == button.Name() + "Panel");
}

} // namespace kestrun
