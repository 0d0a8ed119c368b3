/*
 * Shows one star as a still or blinking picture, where each refresh first clears what an earlier
 * blink left behind.
 */
#include "heroes/cells/StarItem.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace kestrun {

namespace {

constexpr std::array<std::string_view, 3> starSprites{"Icons/Menu/star", "Icons/Menu/star", "Icons/Menu/starRed"};
constexpr float blinkTime = 0.8f;

} // namespace

REGISTER_CLASS(StarItem);

void StarItem::Bind(Binder& layout) {
    layout.Field("imgStar", imgStar);
}

void StarItem::updateItem(int type, bool isAni, bool isShow) {
    imgStar->SetActive(isAni || isShow);
    imgStar->SetPicture(starSprites.at(type));
    // A blink still running would go on changing the alpha that the next line resets.
    Tweens::Kill(imgStar);
    imgStar->SetAlpha(1);
    if (isAni)
        imgStar->TweenAlpha(0, blinkTime).SetEase(Ease::InSine).SetLoops(Tween::forever);
}

// The blink loops forever, so it has to be ended explicitly.
void StarItem::WhenDisabled() {
    Tweens::Kill(imgStar);
}

} // namespace kestrun
