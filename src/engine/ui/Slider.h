#pragma once

#include "engine/ui/Widget.h"

namespace kestrun {

class Image;

/// A bar that shows a value from 0 to 1 by the amount of its child image "fill" and the place of its child "handle";
/// either may be missing. With `interactable="true"` the player can set it too.
class Slider final : public UIComponent {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;

    float Value() const { return value; }
    /// Raises `changed` if the value changes.
    void SetValue(float newValue);
    Tween& TweenValue(float to, float seconds);

    Signal<float> changed;

private:
    void Show();

    Ref<Image> fill;
    Ref<Widget> handle;
    float value = 0;
};

} // namespace kestrun
