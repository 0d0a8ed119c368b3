/*
 * Binds gifts and their stamps, and on Redraw switches each stamp by whether its goods is sold
 * out.
 */
#include "shop/gifts/XinShouGiftWindow.h"

#include "shop/gifts/SectionShopGiftItem.h"
#include "shop/offers/GiftPacks.h"

namespace kestrun {

REGISTER_CLASS(XinShouGiftWindow);

void XinShouGiftWindow::Bind(Binder& layout) {
    layout.Fields("gift", sectionShopGiftItems);
    layout.Fields("soldOut", GetTips);
}

void XinShouGiftWindow::Redraw() {
    // Gift and stamp pair up by index; at() throws if the layout has fewer stamps than gifts.
    for (std::size_t index = 0; index < sectionShopGiftItems.size(); ++index)
        GetTips.at(index)->SetActive(GiftPacks::IsSoldOut(sectionShopGiftItems[index]->Goods()));
}

} // namespace kestrun
