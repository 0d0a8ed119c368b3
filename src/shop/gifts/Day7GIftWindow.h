#pragma once

#include "shop/offers/windows/OfferWindow.h"

namespace kestrun {

class HeroAnimItem;
class SectionShopGiftItem;
class Slider;
class Text;

/// Marks the text, in a reward cell of the daily deal, that gives the reward's chance.
class Day7RatioSign final : public Component {};

/// The seven-day deal: today's pack with the chance of each reward, the days so far, and the hero that the last day
/// gives. Drawing it moves the deal on to a new day.
class Day7GIftWindow final : public OfferWindow {
public:
    void Bind(Binder& layout) override;

private:
    void Redraw() override;
    void ShowChances();
    void ShowPrize();
    void OnClickChangeHero();

    Ref<Slider> Pro;
    std::vector<Ref<Node>> ProImage;
    Ref<SectionShopGiftItem> m_GiftItem;
    Ref<HeroAnimItem> heroAnimItem;
    Ref<Text> heroName;
    Ref<Node> DisAbleBtn;
    Ref<Node> EnAbleBtn;
    Ref<Text> limitText;
};

} // namespace kestrun
