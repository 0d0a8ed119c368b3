#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Picture.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

class DrawList;

/// What decides where a text's characters go. Lengths are in the units of the space it is drawn in.
struct TextStyle {
    float size = 28;
    /// A text that does not fit its box shrinks, in steps of one unit, down to this size. 0 never shrinks.
    float minSize = 0;
    /// From one baseline to the next, in sizes.
    float lineHeight = 1.25f;
    bool wrap = true;
    /// Reads `<color=#rrggbb[aa]>`, `</color>` and `<sprite=N>`. Anything else between angle brackets is plain text.
    bool richText = true;
    /// What `<sprite=N>` shows, as tall as the letters.
    std::vector<Picture> sprites{};

    bool operator==(const TextStyle&) const = default;
};

/// What can change without laying a text out again.
struct TextPaint {
    /// A colour tag replaces the colour but keeps this alpha as a factor.
    Color color{};
    /// 0 to 1, y up: {0, 1} is the top left of the box, {0.5, 0.5} its middle. Each line is aligned on its own.
    Vec2 align{0.5f, 0.5f};
    /// How far the outline reaches beyond the letters at the style's full size.
    float outline = 0;
    Color outlineColor{0.137f, 0.110f, 0.180f};
};

/// A UTF-8 text broken into lines for a box. Make it when the text, the style or the box changes, and draw it every
/// frame. It needs no display, so measuring gives the same result at any window size and in a run without one.
class TextLayout {
public:
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {unbounded, unbounded});

    /// The widest line by the height of all lines. An empty text is one line tall.
    Vec2 Size() const { return extent; }
    /// The size that shrinking settled on.
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lineWidths.size()); }
    /// The characters of one line without tags, in UTF-8.
    std::string Line(int index) const;
    /// True when the text is larger than its box even at the smallest size. It is still drawn whole.
    bool Overflows() const { return overflows; }
    /// The characters that the font lacks, in UTF-8.
    const std::string& MissingGlyphs() const { return missing; }
    /// The middle of a caret after the last character, when the text is drawn in `box`.
    Vec2 EndPosition(const Rect& box, Vec2 align) const;

    void Draw(DrawList& list, const Affine& place, const Rect& box, const TextPaint& paint) const;

private:
    /// A character or an inline picture. Lengths are in sizes.
    struct Item {
        char32_t code = 0;
        Picture picture{};
        std::optional<Color> color{};
        float advance = 0;
        float x = 0;
        int line = 0;
    };

    void Read(std::string_view text, const TextStyle& style);
    /// True when a word longer than a line had to be cut.
    bool BreakLines(float width);
    /// `outline` is in sizes; with 0 the letters themselves are drawn.
    void DrawGlyphs(DrawList& list, const Affine& place, const Rect& box, const TextPaint& paint, float outline) const;
    /// The left end of the line, at half its height.
    Vec2 LineStart(int line, const Rect& box, Vec2 align) const;

    std::vector<Item> items;
    std::vector<float> lineWidths;
    std::string missing;
    Vec2 extent;
    float fontSize = 0;
    float fullSize = 0;
    float lineHeight = 0;
    bool overflows = false;
};

} // namespace kestrun
