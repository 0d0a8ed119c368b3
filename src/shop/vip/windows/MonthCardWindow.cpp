/*
 * Shows three month cards and redraws them together. OnOpen settles whether the Super card is
 * visible and then calls Redraw, which passes each item its card type; after that, a change of the
 * month card red dot calls Redraw again. The currency bar is borrowed in EnterAnim and returned in
 * OnClose, so the two have to stay paired.
 */
#include "shop/vip/windows/MonthCardWindow.h"

#include "frame/LanguageMgr.h"
#include "frame/events/GlobalEvent.h"
#include "items/MainMaterialsPanel.h"
#include "items/windows/ShowRewardsWindow.h"
#include "shop/vip/MonthCardBean.h"
#include "shop/vip/VipMgr.h"
#include "shop/vip/windows/MonthCardItem.h"
#include "tables/keys/redDotConfig.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

constexpr int extraRewardText = 1079;
// Looked up by name through GetNamed, unlike the title above, which goes by number.
constexpr std::string_view noExtraRewardText = "monthCard.noBonus";

} // namespace

REGISTER_CLASS(MonthCardWindow);

void MonthCardWindow::Bind(Binder& layout) {
    layout.Field("m_NormalCardItem", m_NormalCardItem);
    layout.Field("m_SuperCardItem", m_SuperCardItem);
    layout.Field("m_NewSuperCardItem", m_NewSuperCardItem);
    layout.Field("m_ExtraBtn", m_ExtraBtn);
    layout.Field("currencyBar", currencyBar);
    layout.Click("claimAll", this, MonthCardBean::ClaimAll);
    layout.Click("m_ExtraBtn", this, &MonthCardWindow::OnExtraClicked);
}

// The listener is added here and not in OnOpen, so that reopening the window does not add it a
// second time.
void MonthCardWindow::WhenCreated() {
    OfferWindow::WhenCreated();
    // Every claim recounts the dot.
    GlobalEvent::AddEvent(redDotConfigKey::Root_Main_MonthCard, {this, &MonthCardWindow::Redraw});
}

void MonthCardWindow::OnOpen() {
    // That card is no longer sold, but can be extended while it runs.
    m_SuperCardItem->SetActive(VipMgr::Instance().MonthCardIsEffected(VipCardType::Super));
    Redraw();
}

Routine MonthCardWindow::EnterAnim() {
    using enum MainMaterialsPanel::EMMATType;
    // The bar is lent before the base class starts its animation, so it is already in place while
    // the window comes in.
    MainMaterialsPanel::Lend(currencyBar, {Life, Coin, Cash, JinHua});
    return OfferWindow::EnterAnim();
}

void MonthCardWindow::OnClose() {
    MainMaterialsPanel::GiveBack();
}

// Fills the Super card even while it is hidden. Visibility is left alone here, so a card that was
// shown on opening stays until the next OnOpen.
void MonthCardWindow::Redraw() {
    m_NormalCardItem->SetInfo(VipCardType::Normal);
    m_SuperCardItem->SetInfo(VipCardType::Super);
    m_NewSuperCardItem->SetInfo(VipCardType::Super_new);
}

void MonthCardWindow::OnExtraClicked() {
    UIManager::OpenUIWindow<ShowRewardsWindow>()->SetInfo(LanguageMgr::GetValue(extraRewardText),
                                                          VipMgr::Instance().VipMaterialRewards(), m_ExtraBtn,
                                                          LanguageMgr::GetNamed(noExtraRewardText));
}

} // namespace kestrun
