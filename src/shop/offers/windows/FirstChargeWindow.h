#pragma once

#include "shop/offers/windows/OfferWindow.h"

namespace kestrun {

class Button;
class FirstChargeItem;
class Image;
class Text;

/// Shows the days of the first-charge gift. Its one button buys the gift, and from then on claims the days.
class FirstChargeWindow final : public OfferWindow {
public:
    void Bind(Binder& layout) override;

private:
    void Redraw() override;
    void updateBtn();
    void onBtnClick();

    Ref<FirstChargeItem> rewardItem;
    Ref<Text> txtDesc;
    Ref<Button> btnAward;
    Ref<Image> imgBtn;
    std::string buyPicture;
    std::string claimPicture;
};

} // namespace kestrun
