#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace kestrun {

/// Tells a long press from a tap; the release that ends a long press is no tap. Attributes: `pressDurationTime` in
/// seconds, and `responseOnceByPress`, without which `onPress` repeats every frame of the press.
class ButtonExtension final : public Component, public PointerHandler {
public:
    void Bind(Binder& layout) override;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { isDown = false; }
    void OnPointerExit(const PointerEvent&) override { isDown = isPress = false; }
    void OnPointerClick(const PointerEvent&) override;

    Signal<> onPress;
    /// At most once a frame.
    Signal<> onClick;

private:
    void WhenDisabled() override { isDown = isPress = isClicked = false; }
    void EachFrame() override;

    float pressDurationTime = 1;
    bool responseOnceByPress = false;
    bool isDown = false;
    bool isPress = false;
    bool isClicked = false;
    float downTime = 0;
};

} // namespace kestrun
