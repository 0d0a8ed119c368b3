#pragma once

#include "shop/offers/windows/OfferWindow.h"

namespace kestrun {

class SectionShopGiftItem;

/// Sells the newcomer packs side by side, and stamps those that are sold out.
class XinShouGiftWindow final : public OfferWindow {
public:
    void Bind(Binder& layout) override;

private:
    void Redraw() override;

    // One of each for every pack.
    std::vector<Ref<SectionShopGiftItem>> sectionShopGiftItems;
    std::vector<Ref<Node>> GetTips;
};

} // namespace kestrun
