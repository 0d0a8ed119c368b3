/*
 * Draws the player's VIP progress and the page of one level. OnOpen goes through RefreshPageBtns
 * to SetPage, which marks the tab and calls SetInfo; that stores the level in m_CurVipLv, from
 * which the privileges and the reward are then drawn. A tab click enters at SetPage and a claim at
 * SetInfo, so both end in the same full redraw. The level and the claims themselves live in VipMgr
 * and are read anew each time.
 */
#include "shop/vip/windows/VipWindow.h"

#include "engine/ui/FillCells.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/MainMaterialsPanel.h"
#include "items/RewardMgr.h"
#include "items/cells/MaterialBgItem.h"
#include "progression/reddots/RedDotMgr.h"
#include "progression/reddots/RedDotParent.h"
#include "shop/vip/VipMgr.h"
#include "shop/vip/windows/VIPEftItem.h"
#include "shop/vip/windows/VIPPageBtn.h"
#include "shop/vip/windows/VipExpTipsWindow.h"
#include "tables/keys/redDotConfig.h"
#include "tables/keys/vipLv.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

constexpr int notReachedText = 865;
constexpr int missingExpText = 1022;
constexpr int claimedText = 1105;

// Level 3 reads the row "A3". The page and the claim both use this list, so what is shown is what
// is given.
std::vector<MaterialNumModel> NodeReward(int lv) {
    return ParseMaterialList(Tables::vipLv().Text("A" + std::to_string(lv), vipLvType::nodeReward));
}

} // namespace

REGISTER_CLASS(VipWindow);

void VipWindow::Bind(Binder& layout) {
    layout.Field("currencyBar", currencyBar);
    layout.Field("m_CurLv/level", m_CurLv);
    layout.Field("m_NextLv/level", m_NextLv);
    layout.Field("m_NextExp", m_NextExp);
    layout.Field("m_GetTips", m_GetTips);
    layout.Field("m_ProImage", m_ProImage);
    layout.Field("tabs", tabs);
    layout.Field("pageBtn", pageBtn);
    layout.Field("privilege", privilege);
    layout.Field("reward", rewardCell);
    layout.Field("m_RewardBtn", m_RewardBtn);
    layout.Field("m_DisRewardBtn", m_DisRewardBtn);
    layout.Click("m_RewardBtn", this, &VipWindow::OnRewardBtn);
    layout.Click("about", this, [] { UIManager::OpenUIWindow<VipExpTipsWindow>(); });
}

void VipWindow::OnOpen() {
    using enum MainMaterialsPanel::EMMATType;
    MainMaterialsPanel::Lend(currencyBar, {Coin, Life, Cash, JinHua});
    RefreshPageBtns();
}

void VipWindow::OnClose() {
    MainMaterialsPanel::GiveBack();
}

void VipWindow::RefreshPageBtns() {
    const VipMgr& vip = VipMgr::Instance();
    // The tabs are built on the first opening and kept for later ones. The end of iota is
    // exclusive, hence the + 1.
    if (pageBtns.empty()) {
        pageBtns = FillCells(pageBtn, std::views::iota(1, vip.MaxVipLv() + 1), [this](VIPPageBtn& button, int lv) {
            button.SetInfo(lv);
            button.ClickCall = {this, &VipWindow::SetPage};
        });
    }
    SetPage(vip.VipLv());
    // The next level's tab comes into view too.
    tabs->ScrollToStart();
    // The tab of level n has index n - 1, so the level itself is the index of the next tab. With
    // 10 levels, a player at level 3 gets index 3, the tab of level 4; at level 10 the minimum
    // keeps the index at 9, the last tab.
    tabs->ScrollTo(pageBtns.at(std::min(vip.VipLv(), vip.MaxVipLv() - 1))->GetNode().Get<Widget>());
}

void VipWindow::SetPage(int lv) {
    for (const Ref<VIPPageBtn>& button : pageBtns)
        button->SetSelect(button->Lv() == lv);
    SetInfo(lv);
}

void VipWindow::SetInfo(int lv) {
    m_CurVipLv = lv;
    ShowProgress();
    ShowPrivileges();
    ShowReward();
    RefreshRed();
}

void VipWindow::ShowProgress() {
    const VipMgr& vip = VipMgr::Instance();
    m_CurLv->SetText(std::to_string(vip.VipLv()));
    // At the top level nextLv is 1, so "Max" has to take its place.
    m_NextLv->SetText(vip.VipLv() == vip.MaxVipLv() ? "Max" : std::to_string(vip.LvMsg().nextLv));
    m_ProImage->SetValue(vip.LvMsg().Pro);
    m_NextExp->SetText(LanguageMgr::Format(missingExpText, FormatFloat(vip.LvMsg().nextLeftExp)));
}

void VipWindow::ShowPrivileges() {
    vipEftAddition ofPage(m_CurVipLv);
    // Compared by type only: a privilege that the player's own level already has is not marked as
    // new, even if this page gives more of it.
    const vipEftAddition owned(VipMgr::Instance().VipLv());
    FillCells(privilege, ofPage.VipEftTypes, [&](VIPEftItem& cell, VipEftRewardType type) {
        cell.SetInfo(type, ofPage.GettAddBean(type));
        cell.SetNew(!owned.ContainsAddition(type));
    });
}

void VipWindow::ShowReward() {
    const VipMgr& vip = VipMgr::Instance();
    const bool isClaimed = vip.GetLvIsRewarded(m_CurVipLv);
    // A player at level 3 can claim pages 1 to 3, each until it is claimed; page 5 shows the
    // disabled button instead.
    const bool canClaim = !isClaimed && vip.VipLv() >= m_CurVipLv;
    FillCells(rewardCell, NodeReward(m_CurVipLv), &MaterialBgItem::Show);
    m_RewardBtn->SetActive(canClaim);
    m_DisRewardBtn->SetActive(!canClaim);
    m_GetTips->SetText(LanguageMgr::GetValue(isClaimed ? claimedText : notReachedText));
}

void VipWindow::RefreshRed() {
    // The dot keeps its lit entries by level number as text, so each tab asks for its own.
    const RedDotData& dot = *RedDotMgr::Instance().GetRedDotData(redDotConfigKey::Root_Main_Vip);
    for (const Ref<VIPPageBtn>& button : pageBtns)
        button->GetNode().Get<RedDotItem>().SetRedDot(dot.IsLit(std::to_string(button->Lv())));
}

// The order matters. The claim is recorded before the red dot is updated and before SetInfo
// redraws, because ShowReward reads the record and RefreshRed reads the dot. Done the other way
// round, the page would still offer the reward.
void VipWindow::OnRewardBtn() {
    RewardMgr::ObtainRewards(NodeReward(m_CurVipLv), ItemPlayType::ShowWindowAndPlay);
    VipMgr::Instance().SetLvReward(m_CurVipLv);
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_Vip);
    SetInfo(m_CurVipLv);
}

} // namespace kestrun
