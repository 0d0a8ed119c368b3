/*
 * Keeps a widget's graphics in drawing order and carries colour and enabled state over to copies.
 */
#include "engine/ui/Graphic.h"

#include "engine/tween/Tween.h"

namespace kestrun {

void Graphic::Bind(Binder& layout) {
    UIComponent::Bind(layout);
    auto& graphics = GetWidget().graphics;
    // Goes in before the first graphic of greater depth, so those of equal depth stay in the order
    // they were bound.
    graphics.insert(std::ranges::find_if(graphics, [this](auto other) { return other && other->Depth() > Depth(); }),
                    this);
}

void Graphic::CopyState(const Component& original) {
    color = static_cast<const Graphic&>(original).color;
    SetEnabled(original.IsEnabled());
}

Tween& Graphic::TweenAlpha(float to, float seconds) {
    return Tweens::To(
        this, [this] { return GetColor().a; }, [this](float value) { SetAlpha(value); }, to, seconds);
}

} // namespace kestrun
