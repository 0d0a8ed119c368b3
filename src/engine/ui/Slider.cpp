/*
 * Keeps a value from 0 to 1 and shows it through an image's fill amount and a handle's anchor.
 * Pointer input, tweens and code all go through `SetValue`, which limits the value, updates the
 * picture and then raises `changed`.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace kestrun {
namespace {

/// Sets the slider on its node from the pointer. It is a component of its own so that a mere bar catches no taps.
class SliderGrip final : public UIComponent, public PointerHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override {
        const Rect track = GetWidget().LocalRect();
        // Taken into the node's own space, so the share holds when the slider is scaled or turned.
        const float x = GetNode().World().Inverse().Point(event.position).x;
        GetNode().Get<Slider>().SetValue((x - track.min.x) / track.Size().x);
    }
};

} // namespace

REGISTER_CLASS(Slider);

void Slider::Bind(Binder& layout) {
    UIComponent::Bind(layout);
    layout.OptionalField("fill", fill);
    layout.OptionalField("handle", handle);
    layout.Value("value", value);
    if (bool interactable = false; layout.Value("interactable", interactable) && interactable)
        GetNode().Add<SliderGrip>();
    Show();
}

void Slider::CopyState(const Component& original) {
    value = static_cast<const Slider&>(original).value;
}

void Slider::SetValue(float newValue) {
    // Written so that a NaN, as from a track without width, fails the comparison and becomes 0.
    newValue = newValue > 0 ? std::min(newValue, 1.f) : 0;
    // The new value is stored before `changed` is raised, so listeners that read it or set it
    // again find it current.
    if (std::exchange(value, newValue) == newValue)
        return;
    Show();
    changed(value);
}

Tween& Slider::TweenValue(float to, float seconds) {
    return Tweens::To(
        this, [this] { return value; }, [this](float share) { SetValue(share); }, to, seconds);
}

void Slider::Show() {
    if (fill)
        fill->SetFillAmount(value);
    // Only x follows the value; a y from the layout is kept.
    if (handle)
        handle->placement.anchor = Vec2{value, handle->placement.anchor ? handle->placement.anchor->y : 0.5f};
}

} // namespace kestrun
