#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class PageScrollView;
class SectionShopGiftItem;

/// The shop's gift page: shelves of packs that turn page by page, and the offer to skip videos. The shelf of the
/// weekday packs shows only on their days.
class GiftShopPanel final : public Component {
public:
    void Bind(Binder& layout) override;
    void RefreshNoVedioGift();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override;

    std::vector<Ref<PageScrollView>> pageViews;
    std::vector<Ref<SectionShopGiftItem>> Time_Gift_items;
    Ref<Node> ShowPanel;
    Ref<Node> VipGiftPanel;
};

} // namespace kestrun
