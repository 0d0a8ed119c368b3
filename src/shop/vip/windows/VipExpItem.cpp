/*
 * Shows the vipExp cell of a goods row with a plus sign, for a key from the layout or from
 * SetInfo.
 */
#include "shop/vip/windows/VipExpItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "tables/keys/storeCfg.h"

namespace kestrun {

REGISTER_CLASS(VipExpItem);

void VipExpItem::Bind(Binder& layout) {
    layout.Field("vipAmount", amount);
    layout.Value("goods", TargetKey);
}

void VipExpItem::WhenCreated() {
    // Without a key in the layout, the label waits for a call of SetInfo.
    if (!TargetKey.empty())
        SetInfo(ParseKey<storeCfgKey>(TargetKey));
}

void VipExpItem::SetInfo(storeCfgKey key) {
    amount->SetText("+" + Tables::storeCfg().Text(key, storeCfgType::vipExp));
}

} // namespace kestrun
