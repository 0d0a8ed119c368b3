/*
 * The pointer events only set flags; `EachFrame` reads them, counts the time held and raises the
 * signals, so handlers run in the frame update and not inside the event.
 */
#include "ui/widgets/ButtonExtension.h"

#include "engine/app/Time.h"
#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(ButtonExtension);

void ButtonExtension::Bind(Binder& layout) {
    layout.Value("pressDurationTime", pressDurationTime);
    layout.Value("responseOnceByPress", responseOnceByPress);
}

void ButtonExtension::OnPointerDown(const PointerEvent&) {
    isDown = true;
    // A window that the last long press opened may have taken its release.
    isPress = false;
    downTime = 0;
}

void ButtonExtension::OnPointerClick(const PointerEvent&) {
    if (!std::exchange(isPress, false))
        isClicked = true;
}

void ButtonExtension::EachFrame() {
    if (isDown && !(responseOnceByPress && isPress)) {
        downTime += Time::Delta();
        // The limit must be passed, not just met: with 1 second and frames of 0.25 seconds, the
        // fifth frame raises the signal.
        if (downTime > pressDurationTime) {
            isPress = true;
            onPress();
        }
    }
    if (std::exchange(isClicked, false))
        onClick();
}

} // namespace kestrun
