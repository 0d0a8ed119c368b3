/*
 * Shows a plain or translated text and tells the layout how much room it needs. `Measure`, `Lines`
 * and `Draw` all get their lines from `LinesIn`, which keeps three layouts: unbroken, wrapped for
 * measuring, and fitted to the present rectangle. Changes to text or style must go through
 * `Forget`, or old lines would still be shown. Colour and outline fall back on the nearest
 * enclosing widget that sets them.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Element.h"
#include "engine/ui/Translator.h"

namespace kestrun {
namespace {

constexpr float unbounded = TextLayout::unbounded;
/// Lets a text keep the very room that it asked for, though sums of lengths are not exact.
constexpr float slack = 0.05f;
/// The narrowest that a wrapping text is squeezed, in font sizes.
constexpr float narrowestLine = 3;

template <class Value>
std::optional<Value> Inherited(const Widget* widget, std::optional<Value> Widget::*member) {
    while (widget && !(widget->*member)) {
        // Code may ask for a colour before the first layout has linked the widgets.
        const Node* around = widget->GetNode().Parent();
        widget = widget->Parent() || !around ? widget->Parent() : around->FindInParents<Widget>();
    }
    return widget ? widget->*member : std::nullopt;
}

} // namespace

REGISTER_CLASS(Text);

void Text::Bind(Binder& layout) {
    Graphic::Bind(layout);
    if (std::string value; layout.Value("text", value))
        SetNamedText(std::move(value));
    if (Color value; layout.Value("color", value))
        color = value;
    if (float value = 0; layout.Value("outline", value))
        outline = value;
    layout.Value("outlineColor", outlineColor);
    layout.Value("fontSize", style.size);
    layout.Value("minFontSize", style.minSize);
    layout.Value("lineHeight", style.lineHeight);
    layout.Value("wrap", style.wrap);
    layout.Value("richText", style.richText);
    std::vector<std::string> sprites;
    layout.Value("sprites", sprites);
    for (const std::string& path : sprites)
        style.sprites.push_back(Picture::Load(path));
    const Element* source = layout.Source();
    // A `Text` element without `align` or `image` has no alignment of its own, and `Alignment`
    // then takes x from the parent.
    hasOwnAlignment = source && (source->tag != "Text" || source->Find("align") || source->Find("image"));
}

void Text::CopyState(const Component& original) {
    Graphic::CopyState(original);
    const auto& model = static_cast<const Text&>(original);
    text = model.text;
    name = model.name;
    SetStyle(model.style);
}

const std::string& Text::GetText() {
    // Translation waits until the text is needed and is repeated when the translator's revision
    // moves on. `SetNamedText` sets -1 to force it.
    if (!name.empty() && nameRevision != Use<Translator>().Revision()) {
        nameRevision = Use<Translator>().Revision();
        text = Use<Translator>().Translate(name);
        Forget();
    }
    return text;
}

void Text::SetText(std::string value) {
    name.clear();
    if (value == text)
        return;
    text = std::move(value);
    Forget();
}

void Text::SetNamedText(std::string value) {
    if (!value.starts_with('@'))
        return SetText(std::move(value));
    name = std::move(value);
    nameRevision = -1;
}

void Text::SetStyle(TextStyle value) {
    style = std::move(value);
    Forget();
}

void Text::Forget() {
    // An empty box equals no requested one, so the next `LinesIn` builds the layout anew.
    unbroken.box = wrapped.box = fitted.box = std::nullopt;
}

const TextLayout& Text::LinesIn(Vec2 box, Kept& kept) {
    GetText();
    // If the unbroken text fits the box, its layout serves and `kept` is left alone. Asking for
    // `unbroken` itself skips this step, which ends the recursion.
    if (&kept != &unbroken) {
        const TextLayout& whole = LinesIn({unbounded, unbounded}, unbroken);
        if (whole.Size().x <= box.x + slack && whole.Size().y <= box.y + slack)
            return whole;
    }
    if (kept.box != box)
        kept = {box, TextLayout(text, style, box + Vec2{slack, slack})};
    return kept.lines;
}

const TextLayout& Text::Lines() {
    return LinesIn(GetWidget().InnerRect().Size(), fitted);
}

Demand Text::Measure(Axis axis, float width) {
    const Vec2 padding = GetWidget().flow.padding.Sum();
    // With a size of 40 and a minimum of 20 this is 0.5, so an unwrapped text 300 wide can go down
    // to 150. A wrapping one goes down to 3 * 40 = 120 instead. Without a minimum size nothing
    // shrinks.
    const float shrink = style.minSize > 0 ? std::min(style.minSize / style.size, 1.f) : 1;
    if (axis == Axis::X) {
        const float whole = LinesIn({unbounded, unbounded}, unbroken).Size().x;
        const float least = style.wrap ? std::min(whole, narrowestLine * style.size) : whole * shrink;
        return {whole + padding.x, least + padding.x};
    }
    // The given width includes the padding, which the lines cannot use. Widths must be settled
    // before this is asked.
    const float height = LinesIn({style.wrap ? width - padding.x : unbounded, unbounded}, wrapped).Size().y;
    return {height + padding.y, height * shrink + padding.y};
}

Color Text::DefaultColor() const {
    return Inherited(&GetWidget(), &Widget::textColor).value_or(Color{});
}

Vec2 Text::Alignment() const {
    const Widget& widget = GetWidget();
    // An anchored text is outside its parent's flow, so it keeps its own alignment too.
    if (hasOwnAlignment || widget.placement.anchor || !widget.Parent())
        return widget.flow.align;
    return {widget.Parent()->flow.align.x, widget.flow.align.y};
}

void Text::Draw(DrawList& list) {
    // An outline of 0 set on the text itself counts as set and stops the search among the widgets
    // around it.
    const float reach = outline ? *outline : Inherited(&GetWidget(), &Widget::textOutline).value_or(0);
    Lines().Draw(list, GetNode().World(), GetWidget().InnerRect(), {GetColor(), Alignment(), reach, outlineColor});
}

} // namespace kestrun
