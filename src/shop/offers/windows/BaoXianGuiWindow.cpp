/*
 * Draws the safe box from the SafeBox state and keeps no copy of it. Redraw turns that state into
 * text, bar and buttons; the base class runs it on opening and after a purchase, and a claim runs
 * it here. Until the permanent upgrade is bought the two purchases show, and afterwards the claim
 * button takes their place.
 */
#include "shop/offers/windows/BaoXianGuiWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "progression/reddots/RedDotMgr.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/offers/SafeBox.h"
#include "shop/pay/PayMgr.h"
#include "shop/vip/windows/VipExpTipsWindow.h"
#include "tables/keys/safeBoxCfg.h"
#include "tables/keys/storeCfg.h"
#include "ui/framework/UIManager.h"

namespace kestrun {
namespace {

constexpr storeCfgKey once = storeCfgKey::safeBox001;
constexpr storeCfgKey forever = storeCfgKey::safeBox002;
constexpr int helpText = 2058;

// Every state but TooLow and Filling reads as ready, so the buyable and the claimable box share
// one text.
std::string Hint(SafeBox::State state) {
    if (state == SafeBox::State::TooLow)
        return LanguageMgr::Format("safeBox.tooLow", SafeBox::Setting(safeBoxCfgType::canBuy));
    return LanguageMgr::GetNamed(state == SafeBox::State::Filling ? "safeBox.filling" : "safeBox.ready");
}

} // namespace

REGISTER_CLASS(BaoXianGuiWindow);

void BaoXianGuiWindow::Bind(Binder& layout) {
    layout.Field("progress", progress);
    layout.Field("progress/barText", txtProgress);
    layout.Field("txtHint", txtHint);
    layout.Field("purchases", purchases);
    layout.Field("buyOnce", buyOnce);
    layout.Field("buyForever", buyForever);
    layout.Field("claim", claim);
    layout.Click("buyOnce", this, [] { PayMgr::Instance().BuyGoods(once); });
    layout.Click("buyForever", this, [] { PayMgr::Instance().BuyGoods(forever); });
    layout.Click("claim", this, &BaoXianGuiWindow::OnAwardClickCB);
    layout.Click("about", this, &BaoXianGuiWindow::OnAboutClickCB);
}

void BaoXianGuiWindow::OnClose() {
    RedDotMgr::Instance().UpdateRedPoint(redDotConfigKey::Root_Main_BaoXianGui);
}

void BaoXianGuiWindow::Redraw() {
    txtProgress->SetText(fmt::format("{}/{}", SafeBox::Content(), SafeBox::GetMax()));
    // The bar always spans the larger capacity, to show what the permanent purchase adds.
    progress->SetValue(static_cast<float>(SafeBox::Content()) /
                       static_cast<float>(SafeBox::Setting(safeBoxCfgType::pmtlimit)));

    const SafeBox::State state = SafeBox::GetState();
    txtHint->SetText(Hint(state));
    purchases->SetActive(!SafeBox::IsUpgraded());
    for (const auto& [button, goods] : {std::pair(buyOnce, once), std::pair(buyForever, forever)}) {
        button->SetLabel(StoreCfgBean(goods).PriceText());
        // Both purchases open only in the Buyable state; in other states the prices stand on dead
        // buttons.
        button->SetInteractable(state == SafeBox::State::Buyable);
    }
    claim->SetActive(SafeBox::IsUpgraded());
    claim->SetInteractable(state == SafeBox::State::Claimable);
}

void BaoXianGuiWindow::OnAwardClickCB() {
    SafeBox::PayOut();
    // The base class redraws on opening and on purchases only, so the window must draw the result
    // of a claim itself.
    Redraw();
}

void BaoXianGuiWindow::OnAboutClickCB() {
    const std::string help = LanguageMgr::Format(helpText, SafeBox::Setting(safeBoxCfgType::oncelimit),
                                                 SafeBox::Setting(safeBoxCfgType::pmtlimit));
    UIManager::OpenUIWindow<VipExpTipsWindow>({WithLineBreaks(help)});
}

} // namespace kestrun
