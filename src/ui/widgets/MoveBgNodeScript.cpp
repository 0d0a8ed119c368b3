/*
 * Scrolls a row of images left by one width per run. `Place` derives all positions from a single
 * share between 0 and 1, which a linear tween drives, and the end of a run reorders the images so
 * that the next can start from 0 again.
 */
#include "ui/widgets/MoveBgNodeScript.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace kestrun {
namespace {

constexpr float spareSeconds = 0.1f;

} // namespace

REGISTER_CLASS(MoveBgNodeScript);

void MoveBgNodeScript::Bind(Binder& layout) {
    layout.Fields("bgNode", bgNodes);
    layout.Value("playTime", playTime);
}

void MoveBgNodeScript::updateBg(std::string_view url) {
    for (const Ref<Image>& tile : bgNodes)
        tile->SetPicture(url);
}

void MoveBgNodeScript::reset() {
    if (ts)
        ts->Kill();
    Place(0);
}

float MoveBgNodeScript::playBgMove() {
    reset();
    const auto wrapAround = [this] {
        // Images A, B, C of equal width end a run at -1, 0 and 1 widths. Rotated to B, C, A they
        // are placed at 0, 1 and 2, so only A, already out on the left, jumps.
        std::ranges::rotate(bgNodes, bgNodes.begin() + 1);
        Place(0);
    };
    ts = Tweens::Run(this, playTime, [this](float share) { Place(share); })
             .SetEase(Ease::Linear)
             .OnComplete({this, wrapAround});
    return playTime + spareSeconds;
}

void MoveBgNodeScript::Place(float shift) {
    for (std::size_t i = 0; i < bgNodes.size(); ++i) {
        Widget& tile = bgNodes[i]->GetWidget();
        tile.SetAnchoredPosition(
            {tile.LocalRect().Size().x * (static_cast<float>(i) - shift), tile.AnchoredPosition().y});
    }
}

} // namespace kestrun
