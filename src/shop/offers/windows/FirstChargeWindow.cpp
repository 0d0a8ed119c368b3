/*
 * Shows up to three days of the gift and drives one button through three stages: buy, claim,
 * claimed. The stage is read afresh from FirstChargeMgr, so the drawing and the tap both follow
 * what it reports. Buying redraws through the base class, while claiming redraws on the spot.
 */
#include "shop/offers/windows/FirstChargeWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/offers/FirstChargeMgr.h"
#include "shop/offers/windows/FirstChargeItem.h"
#include "shop/pay/PayMgr.h"
#include "tables/keys/firstPay.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

constexpr storeCfgKey giftKey = storeCfgKey::firstPay001;
constexpr int mostDaysShown = 3;

constexpr int claimText = 27;
constexpr int claimedText = 1105;
constexpr int aboutText = 1140;
constexpr int buyText = 1142;

std::string Price() {
    return FormatFloat(StoreCfgBean(giftKey).CostPrice());
}

} // namespace

REGISTER_CLASS(FirstChargeWindow);

void FirstChargeWindow::Bind(Binder& layout) {
    layout.Field("rewardItem", rewardItem);
    layout.Field("txtDesc", txtDesc);
    layout.Field("btnAward", btnAward);
    // The same node is bound twice, as a button for label and taps and as an image for the
    // picture.
    layout.Field("btnAward", imgBtn);
    layout.Value("buyPicture", buyPicture);
    layout.Value("claimPicture", claimPicture);
    layout.Click("btnAward", this, &FirstChargeWindow::onBtnClick);
}

void FirstChargeWindow::Redraw() {
    const int days = Tables::firstPay().Int(firstPayKey::firstPay001, firstPayType::time);
    txtDesc->SetText(LanguageMgr::Format(aboutText, Price(), days));
    const auto rewards = FirstChargeMgr::Rewards();
    // A gift of five days would show its first three, and one of two days shows two. The index
    // starts at 0, but days are counted from 1.
    FillCells(rewardItem, rewards | std::views::take(mostDaysShown),
              [](FirstChargeItem& cell, const std::vector<MaterialNumModel>& ofDay, int index) {
                  cell.updateItem(index + 1, ofDay, FirstChargeMgr::Instance().isReceived(index + 1));
              });
    updateBtn();
}

void FirstChargeWindow::updateBtn() {
    const FirstChargeMgr& gift = FirstChargeMgr::Instance();
    // An unbought gift must not count as received, or the button that buys it would be dead.
    btnAward->SetInteractable(!gift.isReceived());
    imgBtn->SetPicture(gift.isBought() ? claimPicture : buyPicture);
    btnAward->SetLabel(gift.isBought() ? LanguageMgr::GetValue(gift.isReceived() ? claimedText : claimText)
                                       : LanguageMgr::Format(buyText, Price()));
}

void FirstChargeWindow::onBtnClick() {
    FirstChargeMgr& gift = FirstChargeMgr::Instance();
    if (!gift.isBought())
        return PayMgr::Instance().BuyGoods(giftKey);
    gift.receiveReward();
    Redraw();
}

} // namespace kestrun
