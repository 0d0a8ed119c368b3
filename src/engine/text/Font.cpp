#include "engine/text/Font.h"

#include "engine/text/FontFace.h"

#include <utility>

namespace kestrun {
namespace {

constexpr float outlineStepsPerPixel = 4;

} // namespace

Font::Font() = default;
Font::~Font() = default;

void Font::SetScript(Script newScript) {
    if (std::exchange(script, newScript) == newScript)
        return;
    face.reset();
    measures.clear();
    glyphs.clear();
}

Font::Measure Font::MeasureOf(char32_t code) {
    auto found = measures.find(code);
    if (found == measures.end())
        found = measures.emplace(code, Measure{Face().Advance(code), !Face().Has(code)}).first;
    return found->second;
}

const Font::Glyph& Font::GlyphOf(Atlas& atlas, char32_t code, int pixelSize, float outline) {
    if (std::exchange(atlasGeneration, atlas.Generation()) != atlas.Generation())
        glyphs.clear();
    const std::uint64_t outlineSteps = RoundToInt(outline * outlineStepsPerPixel);
    const std::uint64_t key = outlineSteps << 48 | static_cast<std::uint64_t>(pixelSize) << 32 | code;
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;

    Glyph glyph;
    if (std::optional<GlyphImage> image = Face().Render(code, pixelSize)) {
        if (outlineSteps > 0)
            image = image->Thickened(outlineSteps / outlineStepsPerPixel);
        const auto point = [](float x, float y) { return Vec2{x, y}; };
        glyph = {atlas.Add(image->bitmap),
                 {point(image->left, image->top - image->bitmap.height),
                  point(image->left + image->bitmap.width, image->top)}};
    }
    return glyphs[key] = glyph;
}

FontFace& Font::Face() {
    if (!face)
        face = std::make_unique<FontFace>(script == Script::Simplified ? "Noto Sans CJK SC" : "Noto Sans CJK TC");
    return *face;
}

} // namespace kestrun
