/*
 * Sells a single product and shows what it contains. Redraw runs on opening and after each
 * purchase, when it asks VipMgr whether the product is owned and switches the window between its
 * two looks.
 */
#include "shop/offers/windows/NoVedioGiftWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "items/cells/MaterialBgItem.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/pay/PayMgr.h"
#include "shop/vip/VipMgr.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

constexpr storeCfgKey goodsKey = storeCfgKey::skipAd001;

} // namespace

REGISTER_CLASS(NoVedioGiftWindow);

void NoVedioGiftWindow::Bind(Binder& layout) {
    layout.Field("BuyBtn", BuyBtn);
    layout.Field("DisableBtn", DisableBtn);
    layout.Field("reward", rewardCell);
    layout.Click("BuyBtn", this, [] { PayMgr::Instance().BuyGoods(goodsKey); });
}

void NoVedioGiftWindow::Redraw() {
    const StoreCfgBean goods(goodsKey);
    const bool isBought = VipMgr::Instance().NoVedioIsBuy();
    FillCells(rewardCell, goods.Rewards, [isBought](MaterialBgItem& cell, const MaterialNumModel& reward) {
        cell.SetInfo(reward.Key, reward.TotalNum(), isBought);
    });
    BuyBtn->SetLabel(goods.PriceText());
    // Exactly one of the two buttons is visible, and the rewards above carry the same flag.
    BuyBtn->SetActive(!isBought);
    DisableBtn->SetActive(isBought);
}

} // namespace kestrun
