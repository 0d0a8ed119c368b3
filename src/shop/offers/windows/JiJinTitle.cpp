/*
 * Shows the two goods of one tier, each with either a buy button or an owned mark. init chooses
 * the tier and may be called again with another row, as happens to the fixed title when the list
 * scrolls.
 */
#include "shop/offers/windows/JiJinTitle.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/goods/StoreCfgBean.h"
#include "shop/pay/PayMgr.h"
#include "shop/vip/windows/VipExpItem.h"

namespace kestrun {

REGISTER_CLASS(JiJinTitle);

void JiJinTitle::Bind(Binder& layout) {
    for (Offer& offer : offers) {
        const std::string id = offer.side == FundSide::center ? "center" : "right";
        layout.Field(id + "/name", offer.name);
        layout.Field(id + "/buy", offer.buy);
        layout.Field(id + "/vipExp", offer.vipExp);
        layout.Field(id + "/owned", offer.owned);
        // Reads key when tapped, not when bound, so the button sells the tier last given to init.
        layout.Click(id + "/buy", this,
                     [this, side = offer.side] { PayMgr::Instance().BuyGoods(*LevelFund::GoodsOf(key, side)); });
    }
}

void JiJinTitle::init(sectionFundKey row) {
    key = row;
    for (const Offer& offer : offers) {
        const StoreCfgBean goods(*LevelFund::GoodsOf(key, offer.side));
        const bool isOwned = LevelFund::IsOwned(key, offer.side);
        offer.name->SetText(goods.NameString());
        offer.vipExp->SetInfo(goods.m_key);
        offer.buy->SetLabel(goods.PriceText());
        offer.buy->SetActive(!isOwned);
        offer.owned->SetActive(isOwned);
    }
}

} // namespace kestrun
