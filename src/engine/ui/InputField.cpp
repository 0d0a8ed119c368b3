/*
 * Turns the input events of each frame into an edited line of text. `EachFrame` passes events to
 * `Handle` while the field has focus, and then `Show` brings the `Text` on the same node up to
 * date. Changes to the value go through `SetText`, which filters and shortens them; text still
 * being composed is kept apart and only shown behind the value.
 */
#include "engine/ui/InputField.h"

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/Translator.h"
#include "engine/ui/UserInterface.h"

namespace kestrun {
namespace {

constexpr float placeholderAlpha = 0.45f;
constexpr float caretWidth = 3;
constexpr double blinkSeconds = 1;

} // namespace

REGISTER_CLASS(InputField);

void InputField::Bind(Binder& layout) {
    Graphic::Bind(layout);
    label = GetNode().GetOrAdd<Text>();
    layout.Value("placeholder", placeholder);
    layout.Value("maxLength", maxLength);
    layout.Value("digitsOnly", digitsOnly);
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // Without `digitsOnly`, just control characters go, line breaks among them, which keeps the
    // text to one line.
    std::erase_if(characters,
                  [this](char32_t code) { return digitsOnly ? code < '0' || code > '9' : code < ' ' || code == 0x7f; });
    // Cut while decoded, so the limit counts characters and never splits one.
    const std::string allowed = EncodeUtf8(characters.substr(0, maxLength));
    // The value is stored before the signal, so listeners already read the new text from the
    // field.
    if (std::exchange(value, allowed) != allowed)
        changed(allowed);
}

void InputField::SetFocus(bool focus) {
    // An unfocused field that is disabled stops here and leaves `textEntry` alone, which another
    // field may be using.
    if (std::exchange(focused, focus) == focus)
        return;
    composition.clear();
    Use<Input>().textEntry = focus ? std::optional(GetWidget().CanvasRect()) : std::nullopt;
}

void InputField::EachFrame() {
    for (const InputEvent& event : Use<Input>().Events()) {
        // Asked for each event, because an earlier one in the same frame may have ended the focus.
        if (focused)
            Handle(event);
    }
    if (focused)
        Use<Input>().textEntry = GetWidget().CanvasRect();
    Show();
}

void InputField::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Text || event.kind == Kind::Paste) {
        composition.clear();
        SetText(value + event.text);
    } else if (event.kind == Kind::Composition) {
        composition = event.text;
    } else if (event.kind == Kind::PointerDown) {
        // A press on the field itself keeps the focus; one on anything else ends it.
        SetFocus(Use<UserInterface>().HitTest(event.position) == &GetNode());
    } else if (event.kind == Kind::KeyDown && composition.empty()) {
        if (event.key == Key::Backspace && !value.empty()) {
            std::u32string characters = DecodeUtf8(value);
            characters.pop_back();
            SetText(EncodeUtf8(characters));
        }
        if (event.key == Key::Enter || event.key == Key::Escape)
            SetFocus(false);
        // Raised after the focus is gone, and with a copy, so a listener may clear the field
        // without changing the string being passed round.
        if (event.key == Key::Enter)
            submitted(std::string(value));
    }
}

void InputField::Show() {
    const bool showsPlaceholder = value.empty() && !focused;
    label->SetAlpha(showsPlaceholder ? placeholderAlpha : 1);
    const std::string whole = showsPlaceholder ? Use<Translator>().Translate(placeholder) : value + composition;
    if (label->GetText() == whole && !label->Lines().Overflows())
        return;
    label->SetText(whole);
    // Of a text too long for the field, the end is shown: that is where the typing happens.
    const float room = GetWidget().InnerRect().Size().x;
    // Takes characters off the front until the rest fits, with one unit of tolerance. A
    // placeholder is never cut, and a field without a width is left alone.
    for (std::string_view rest = whole; !showsPlaceholder && room > 0 && label->Lines().Size().x > room + 1;) {
        TakeCharacter(rest);
        label->SetText(std::string(rest));
    }
}

void InputField::Draw(DrawList& list) {
    // The caret shows in the first half of each second, on unscaled time.
    if (!focused || std::fmod(Time::UnscaledElapsed(), blinkSeconds) > blinkSeconds / 2)
        return;
    const TextLayout& lines = label->Lines();
    const Vec2 end = lines.EndPosition(GetWidget().InnerRect(), label->Alignment());
    list.Fill(GetNode().World(), Rect::Around(end + Vec2{caretWidth, 0}, {caretWidth, lines.FontSize()}),
              label->GetColor());
}

} // namespace kestrun
