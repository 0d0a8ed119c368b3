#pragma once

#include "engine/scene/Binder.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace kestrun {

/// Raises `clicked` when it is tapped, and sinks while it is held. One that is not interactable is grey and swallows
/// taps. Its background `Image` and the `Text` of its `text` attribute are on the same node.
class Button : public UIComponent, public Clickable, public PointerHandler {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Sets the button's own text, or else the first below it.
    void SetLabel(std::string text);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

protected:
    void WhenDisabled() override;

private:
    bool interactable = true;
    bool sinks = true;
    bool greys = true;
};

} // namespace kestrun
