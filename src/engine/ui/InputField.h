#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace kestrun {

class Text;
struct InputEvent;

/// One line of text that the player types, composes or pastes after tapping it. It keeps the keyboard until Enter,
/// Escape or a tap elsewhere. Editing happens at the end of the line.
class InputField final : public Graphic, public PointerHandler {
public:
    void Bind(Binder& layout) override;

    const std::string& GetText() const { return value; }
    /// Drops what the field does not allow, and raises `changed` if the text changes.
    void SetText(std::string_view text);
    void SetFocus(bool focus);

    void OnPointerDown(const PointerEvent&) override { SetFocus(true); }
    Demand Measure(Axis, float) override { return {}; }
    void Draw(DrawList& list) override;

    Signal<const std::string&> changed;
    /// On Enter.
    Signal<const std::string&> submitted;

private:
    int Depth() const override { return 2; }
    void EachFrame() override;
    void WhenDisabled() override { SetFocus(false); }
    void Handle(const InputEvent& event);
    void Show();

    Ref<Text> label;
    std::string value;
    std::string composition;
    std::string placeholder;
    /// In characters.
    int maxLength = 64;
    bool digitsOnly = false;
    bool focused = false;
};

} // namespace kestrun
