#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

#include <optional>
#include <string>

namespace kestrun {

/// A short text in the world, centred on its node: the numbers that fly off a hit. It is laid out only when it is seen.
///
/// Attributes: `text`, `fontSize` and `outline` (both in pixels of world art), `color`, `outlineColor`, and those of
/// `Drawable`.
class WorldText final : public Drawable {
public:
    void Bind(Binder& layout) override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);

    TextPaint paint{.outline = 4};

private:
    const TextLayout& Layout() const;

    std::string text;
    float fontSize = 40;
    mutable std::optional<TextLayout> laidOut;
};

} // namespace kestrun
