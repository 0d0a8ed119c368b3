/*
 * Turns pointer events into a pressed look and clicks. The looks live as flags on the widget, and
 * every change of `interactable` goes through its setter to keep them in step.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Text.h"
#include "engine/ui/UserInterface.h"

#include <stdexcept>

namespace kestrun {

REGISTER_CLASS(Button);

void Button::Bind(Binder& layout) {
    UIComponent::Bind(layout);
    layout.Value("sinks", sinks);
    layout.Value("greys", greys);
    layout.Value("interactable", interactable);
    // Comes last because the disabled look depends on both `greys` and `interactable`.
    SetInteractable(interactable);
}

void Button::CopyState(const Component& original) {
    SetInteractable(static_cast<const Button&>(original).interactable);
}

void Button::SetInteractable(bool value) {
    interactable = value;
    GetWidget().looksDisabled = greys && !value;
}

void Button::SetLabel(std::string text) {
    Text* label = GetNode().FindInChildren<Text>();
    if (!label)
        throw std::out_of_range(GetNode().Path() + " has no text");
    label->SetText(std::move(text));
}

void Button::OnPointerDown(const PointerEvent&) {
    // A button that is not interactable does not sink either.
    GetWidget().looksPressed = sinks && interactable;
}

void Button::OnPointerUp(const PointerEvent&) {
    GetWidget().looksPressed = false;
}

void Button::OnPointerExit(const PointerEvent&) {
    GetWidget().looksPressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!interactable)
        return;
    // The signal shared by all buttons fires before this button's own.
    Use<UserInterface>().buttonClicked(*this);
    clicked();
}

void Button::WhenDisabled() {
    // A button disabled while held must not come back still sunk.
    GetWidget().looksPressed = false;
}

} // namespace kestrun
