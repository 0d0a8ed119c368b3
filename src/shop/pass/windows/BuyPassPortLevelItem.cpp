#include "shop/pass/windows/BuyPassPortLevelItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "frame/LanguageMgr.h"
#include "frame/events/GlobalEvent.h"
#include "items/cells/MaterialBgItem.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/offers/GiftPacks.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {
namespace {

constexpr int soldOutText = 83;

} // namespace

REGISTER_CLASS(BuyPassPortLevelItem);

void BuyPassPortLevelItem::Bind(Binder& layout) {
    std::string goods;
    layout.Value("goods", goods);
    key = ParseKey<storeCfgKey>(goods);
    layout.Field("txtTitle", txtTitle);
    layout.Field("materialItem", materialItem);
    layout.Field("txtPrize", txtPrize);
    layout.Field("buy", btnBuy);
    layout.Click("buy", this, [this] { GiftPacks::Buy(key); });
}

void BuyPassPortLevelItem::WhenCreated() {
    GlobalEvent::AddEvent(EMCommonEvent::Shopping, {this, &BuyPassPortLevelItem::Refresh});
}

void BuyPassPortLevelItem::Refresh() {
    const StoreCfgBean bean(key);
    btnBuy->SetInteractable(bean.canBuy());
    txtPrize->SetText(bean.canBuy() ? bean.PriceText() : LanguageMgr::GetValue(soldOutText));
    txtTitle->SetText(bean.DescribeString());
    FillCells(materialItem, bean.Rewards, &MaterialBgItem::Show);
}

} // namespace kestrun
