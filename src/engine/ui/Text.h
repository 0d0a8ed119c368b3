#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace kestrun {

/// Shows a text inside its widget's padding. Short of room it wraps, then shrinks; it is never cut off.
class Text final : public Graphic {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;

    const std::string& GetText();
    /// Shows the text as it is, colour and sprite tags apart.
    void SetText(std::string value);
    /// Shows a text such as "@shop.title" in the player's language, also after that changes.
    void SetNamedText(std::string value);

    const TextStyle& Style() const { return style; }
    void SetStyle(TextStyle value);
    void SetOutlineColor(Color value) { outlineColor = value; }
    /// The lines as they are drawn in the widget's present rectangle.
    const TextLayout& Lines();
    /// 0 to 1, y up.
    Vec2 Alignment() const;

    Demand Measure(Axis axis, float width) override;
    void Draw(DrawList& list) override;

private:
    /// A layout that is kept until the text, the style or the box changes.
    struct Kept {
        std::optional<Vec2> box;
        TextLayout lines;
    };

    int Depth() const override { return 1; }
    Color DefaultColor() const override;
    const TextLayout& LinesIn(Vec2 box, Kept& kept);
    void Forget();

    std::string text;
    std::string name;
    int nameRevision = -1;
    TextStyle style;
    std::optional<float> outline;
    Color outlineColor = TextPaint().outlineColor;
    bool hasOwnAlignment = false;
    Kept unbroken;
    Kept wrapped;
    Kept fitted;
};

} // namespace kestrun
