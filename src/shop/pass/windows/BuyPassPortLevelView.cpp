/*
 * Pairs the store keys listed in the layout with the pack cells by position, and redraws them all
 * after a purchase.
 */
#include "shop/pass/windows/BuyPassPortLevelView.h"

#include "engine/scene/Binder.h"
#include "frame/events/EMCommonEvent.h"
#include "frame/events/GlobalEvent.h"
#include "shop/pass/windows/BuyPassPortLevelItem.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {

REGISTER_CLASS(BuyPassPortLevelView);

void BuyPassPortLevelView::Bind(Binder& layout) {
    layout.Fields("pack", items);
    std::vector<std::string> names;
    layout.Value("keys", names);
    for (const std::string& name : names)
        keys.push_back(ParseKey<storeCfgKey>(name));
}

void BuyPassPortLevelView::WhenCreated() {
    GlobalEvent::AddEvent(EMCommonEvent::Shopping, {this, &BuyPassPortLevelView::Refresh});
}

void BuyPassPortLevelView::Refresh() {
    // Spare cells are left as they are, but a key without a cell makes `at` throw.
    for (std::size_t index = 0; index < keys.size(); ++index)
        items.at(index)->Refresh(keys[index]);
}

} // namespace kestrun
