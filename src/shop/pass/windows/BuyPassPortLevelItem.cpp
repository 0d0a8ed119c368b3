/*
 * Fills one cell of the shop from a store row: its price, title, rewards and VIP points, and
 * whether it can still be bought. The click handler reads `key` when it runs, so a tap buys the
 * pack that the last Refresh showed.
 */
#include "shop/pass/windows/BuyPassPortLevelItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "items/cells/MaterialBgItem.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/offers/GiftPacks.h"
#include "shop/vip/windows/VipExpItem.h"

namespace kestrun {
namespace {

constexpr int soldOutText = 83;

} // namespace

REGISTER_CLASS(BuyPassPortLevelItem);

void BuyPassPortLevelItem::Bind(Binder& layout) {
    layout.Field("vipExp", vipExp);
    layout.Field("txtTitle", txtTitle);
    layout.Field("materialItem", materialItem);
    layout.Field("txtPrize", txtPrize);
    layout.Field("buy", btnBuy);
    layout.Click("buy", this, [this] { GiftPacks::Buy(key); });
}

void BuyPassPortLevelItem::Refresh(storeCfgKey goods) {
    key = goods;
    vipExp->SetInfo(key);
    const StoreCfgBean bean(key);
    btnBuy->SetInteractable(bean.canBuy());
    // Once the pack cannot be bought, this text takes the place of the price.
    txtPrize->SetText(bean.canBuy() ? bean.PriceText() : LanguageMgr::GetValue(soldOutText));
    txtTitle->SetText(bean.DescribeString());
    FillCells(materialItem, bean.Rewards, &MaterialBgItem::Show);
}

} // namespace kestrun
