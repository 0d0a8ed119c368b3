/*
 * Turns a drag or the direction keys into one direction per frame. The pointer handlers only
 * record `pull`; `EachFrame` derives `direction` from it, moves the thumb and raises the signals.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(Joystick);

void Joystick::Bind(Binder& layout) {
    UIComponent::Bind(layout);
    layout.Field("base", base);
    layout.Field("thumb", thumb);
    layout.Value("radius", radius);
    restingPlace = base->AnchoredPosition();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    held = true;
    base->GetNode().SetWorldPosition(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (held)
        pull = MoveTowards({}, (event.position - event.pressPosition) / radius, 1);
}

void Joystick::LetGo() {
    held = false;
    pull = {};
    base->SetAnchoredPosition(restingPlace);
}

void Joystick::EachFrame() {
    const bool wasMoving = direction != Vec2{};
    direction = pull != Vec2{} ? pull : Use<Input>().KeyDirection();
    thumb->SetAnchoredPosition(ThumbPosition());
    if (direction == Vec2{}) {
        if (wasMoving)
            moveEnded();
        return;
    }
    if (!wasMoving)
        moveStarted();
    // A listener of `moveStarted` may have disabled the stick.
    if (IsRunning())
        moved(direction);
}

void Joystick::WhenDisabled() {
    LetGo();
    direction = {};
}

} // namespace kestrun
