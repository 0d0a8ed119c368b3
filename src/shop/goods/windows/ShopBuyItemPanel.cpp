/*
 * Lists the goods whose tag and type match the two values from the layout, in the order of the
 * table. Enabling the panel subscribes it to purchases and fills the cells; a purchase of listed
 * goods then refreshes the items.
 */
#include "shop/goods/windows/ShopBuyItemPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "frame/events/GlobalEvent.h"
#include "shop/goods/windows/ShopItem.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {

REGISTER_CLASS(ShopBuyItemPanel);

void ShopBuyItemPanel::Bind(Binder& layout) {
    layout.Value("storeTag", storeTag);
    layout.Value("goodsType", goodsType);
    layout.Field("goods", cell);
}

void ShopBuyItemPanel::Init() {
    std::vector<storeCfgKey> keys;
    for (const auto& row : Tables::storeCfg().Rows())
        if (Lists(row.GetKey()))
            keys.push_back(row.GetKey());
    items = FillCells(cell, keys, &ShopItem::Init);
}

void ShopBuyItemPanel::Refresh() {
    for (const Ref<ShopItem>& item : items)
        item->Refresh();
}

void ShopBuyItemPanel::WhenEnabled() {
    GlobalEvent::AddEvent(EMCommonEvent::Shopping, {this, &ShopBuyItemPanel::OnShopping});
    // Fills the list anew each time, since purchases made while the panel was disabled were not
    // heard.
    Init();
}

void ShopBuyItemPanel::WhenDisabled() {
    // Has to name the same object and method as AddEvent.
    GlobalEvent::RemoveEvent(EMCommonEvent::Shopping, {this, &ShopBuyItemPanel::OnShopping});
}

void ShopBuyItemPanel::OnShopping(const ObjectArray& args) {
    if (Lists(args.Get<storeCfgKey>(0)))
        Refresh();
}

bool ShopBuyItemPanel::Lists(storeCfgKey key) const {
    const auto row = Tables::storeCfg().GetByKey(key);
    return row.Text(storeCfgType::storeTag) == storeTag && row.Text(storeCfgType::goodsType) == goodsType;
}

} // namespace kestrun
