/*
 * Shows the rewards and the price of one goods, and buys it on a click. Bind reads the key from
 * the layout and has to run before WhenEnabled, which draws that key through SetInfo.
 */
#include "shop/gifts/StoreGiftItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "items/cells/MaterialBgItem.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/pay/PayMgr.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {

REGISTER_CLASS(StoreGiftItem);

void StoreGiftItem::Bind(Binder& layout) {
    std::string goods;
    layout.Value("goods", goods);
    m_key = ParseKey<storeCfgKey>(goods);
    layout.Field("reward", rewardCell);
    layout.Field("m_BtnText", m_BtnText);
    layout.Click("buy", this, &StoreGiftItem::OnClick);
}

void StoreGiftItem::SetInfo(storeCfgKey key) {
    // OnClick buys this key, so it has to change together with what is shown.
    m_key = key;
    const StoreCfgBean goods(key);
    FillCells(rewardCell, goods.Rewards, &MaterialBgItem::Show);
    m_BtnText->SetText(goods.PriceText());
}

void StoreGiftItem::OnClick() {
    PayMgr::Instance().BuyGoods(m_key);
}

} // namespace kestrun
