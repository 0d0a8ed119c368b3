/*
 * Runs the hub as two pages of tabs, and passes focus to the panel of the chosen tab. The window
 * shows one page and hides the other; within a page, a tap on a tab or a call of `ClickGroupBtn`
 * leads to `ShowPage`, which matches panels to the tab by name. The window also holds the shared
 * currency bar from its entry until it closes.
 */
#include "heroes/hub/RefugeFuntionWindow.h"

#include "heroes/hub/RefugeBaseFuntionPanel.h"
#include "items/MainMaterialsPanel.h"
#include "ui/widgets/SelectBtnsGroup.h"

#include <stdexcept>

namespace kestrun {

REGISTER_CLASS(RefugeFuntionPanel);
REGISTER_CLASS(RefugeFuntionWindow);

void RefugeFuntionPanel::Bind(Binder& layout) {
    layout.Field("SelectGroup", SelectGroup);
    FuntionPanels = GetNode().AllInChildren<RefugeBaseFuntionPanel>();
    SelectGroup->BtnClickCall = {this, [this](SelectBtn& tab) { ShowPage(tab.Name()); }};
}

void RefugeFuntionPanel::ClickGroupBtn(std::string_view name) {
    SelectGroup->SetSelect(name);
}

void RefugeFuntionPanel::ShowPage(const std::string& tab) {
    for (const Ref<RefugeBaseFuntionPanel>& panel : FuntionPanels) {
        // The tab "Recruit" shows the node "RecruitPanel". A tab with no such node leaves the page
        // without a visible panel.
        if (panel->GetNode().name == tab + "Panel") {
            panel->SetActive(true);
            // Must come before `OnFocus`, since a panel may start routines on `m_RootMono` there,
            // as `HeroCardPanel` does.
            panel->m_RootMono = this;
            panel->OnFocus();
        } else if (panel->GetNode().IsActiveSelf()) {
            // Told while still active. Panels that were hidden already are skipped, so they get no
            // second `OutFocus`.
            panel->OutFocus();
            panel->SetActive(false);
        }
    }
}

void RefugeFuntionWindow::Bind(Binder& layout) {
    layout.Field("HeroFuntion", m_Hero_RefugeFuntionPanel);
    layout.Field("BdFuntion", m_Bd_RefugeFuntionPanel);
    layout.Field("currencyBar", currencyBar);
}

Routine RefugeFuntionWindow::EnterAnim() {
    using enum MainMaterialsPanel::EMMATType;
    MainMaterialsPanel::Lend(currencyBar, {Coin, ShengYiWu, Cash, JinHua});
    return UIWindowBase::EnterAnim();
}

void RefugeFuntionWindow::OnClose() {
    MainMaterialsPanel::GiveBack();
}

void RefugeFuntionWindow::ShowPage(RefugePageEnum page) {
    m_Hero_RefugeFuntionPanel->SetActive(page == RefugePageEnum::HeroFuntion);
    m_Bd_RefugeFuntionPanel->SetActive(page == RefugePageEnum::BdFuntion);
}

void RefugeFuntionWindow::ShowPage(std::string_view page) {
    // Checked first, so an unknown name throws before either page is touched.
    if (page != "HeroFuntion" && page != "BdFuntion")
        throw std::invalid_argument("the hub has no page " + std::string(page));
    ShowPage(page == "HeroFuntion" ? RefugePageEnum::HeroFuntion : RefugePageEnum::BdFuntion);
}

void RefugeFuntionWindow::ShowFuntionPanel(std::string_view name) {
    // The page is made visible before its tab is chosen, so the panel gets its focus on a page
    // that is showing.
    ShowPage(RefugePageEnum::HeroFuntion);
    m_Hero_RefugeFuntionPanel->ClickGroupBtn(name);
}

void RefugeFuntionWindow::ShowBdFuntionPanel(std::string_view name) {
    ShowPage(RefugePageEnum::BdFuntion);
    m_Bd_RefugeFuntionPanel->ClickGroupBtn(name);
}

} // namespace kestrun
