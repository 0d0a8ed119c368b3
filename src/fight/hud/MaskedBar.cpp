/*
 * Shows a share by sliding the mask: one 2 wide at 0.25 moves to 2 * (0.25 - 1) = -1.5.
 */
#include "fight/hud/MaskedBar.h"

#include "engine/app/Log.h"
#include "engine/render/Mask.h"
#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(SkillSlider);

void MaskedBar::BindBase(Binder& layout) {
    layout.Field("traMask", traMask);
}

void MaskedBar::SetFill(float fill) {
    amount = fill;
    float x = traMask->size.x * (fill - 1);
    // A share such as 0 / 0 has no place to slide to.
    if (std::isnan(x)) {
        Log::Error("血量传递有问题:{}", fill);
        x = 0;
    }
    Node& mask = traMask->GetNode();
    mask.SetPosition({x, mask.Position().y});
}

} // namespace kestrun
