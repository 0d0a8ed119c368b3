#pragma once

#include "shop/offers/windows/OfferWindow.h"

namespace kestrun {

class Button;
class MaterialBgItem;

/// Sells the right to skip every video for good.
class NoVedioGiftWindow final : public OfferWindow {
public:
    void Bind(Binder& layout) override;

private:
    void Redraw() override;

    Ref<Button> BuyBtn;
    Ref<Node> DisableBtn;
    Ref<MaterialBgItem> rewardCell;
};

} // namespace kestrun
