#pragma once

#include "shop/offers/windows/OfferWindow.h"

namespace kestrun {

class Button;
class Slider;
class Text;

/// Shows what the safe box holds, and sells its opening: once, or for good.
class BaoXianGuiWindow final : public OfferWindow {
public:
    void Bind(Binder& layout) override;
    void OnClose() override;

private:
    void Redraw() override;
    void OnAwardClickCB();
    void OnAboutClickCB();

    Ref<Text> txtProgress;
    Ref<Slider> progress;
    Ref<Text> txtHint;
    Ref<Node> purchases;
    Ref<Button> buyOnce;
    Ref<Button> buyForever;
    Ref<Button> claim;
};

} // namespace kestrun
