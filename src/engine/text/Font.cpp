/*
 * Keeps what FontFace measures and draws. GlyphOf tries a small table, then the map, and draws
 * only when both miss. A change of script drops everything; a new atlas generation drops just the
 * glyphs.
 */
#include "engine/text/Font.h"

#include "engine/text/FontFace.h"

#include <utility>

namespace kestrun {
namespace {

constexpr float outlineStepsPerPixel = 4;
constexpr std::uint64_t hashMultiplier = 0x9e3779b97f4a7c15;

} // namespace

// Defined here because destroying the `unique_ptr` needs the complete FontFace.
Font::Font() = default;
Font::~Font() = default;

void Font::SetScript(Script newScript) {
    if (std::exchange(script, newScript) == newScript)
        return;
    face.reset();
    measures.clear();
    ForgetGlyphs();
}

// The small table points into the map, so both must be emptied together.
void Font::ForgetGlyphs() {
    glyphs.clear();
    recent = {};
}

Font::Measure Font::MeasureOf(char32_t code) {
    auto found = measures.find(code);
    if (found == measures.end())
        found = measures.emplace(code, Measure{Face().Advance(code), !Face().Has(code)}).first;
    return found->second;
}

const Font::Glyph& Font::GlyphOf(Atlas& atlas, char32_t code, int pixelSize, float outline) {
    if (std::exchange(atlasGeneration, atlas.Generation()) != atlas.Generation())
        ForgetGlyphs();
    const std::uint64_t outlineSteps = static_cast<int>(outline * outlineStepsPerPixel + 0.5f);
    // Outlines are kept in quarter pixels: 1.5 gives 6 steps, in the bits above the size and the
    // character. The pixel size must stay below 65536, or it would run into them.
    const std::uint64_t key = outlineSteps << 48 | static_cast<std::uint64_t>(pixelSize) << 32 | code;
    // The product's top 10 bits choose one of 1024 places; a glyph with another key there is
    // simply replaced.
    Recent& slot = recent[key * hashMultiplier >> (64 - recentBits)];
    if (!slot.glyph || slot.key != key)
        slot = {key, &Rasterised(atlas, key, code, pixelSize, outlineSteps / outlineStepsPerPixel)};
    return *slot.glyph;
}

const Font::Glyph& Font::Rasterised(Atlas& atlas, std::uint64_t key, char32_t code, int pixelSize, float outline) {
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;

    // A blank stays empty and is stored too, so it is not rendered again.
    Glyph glyph;
    if (std::optional<GlyphImage> image = Face().Render(code, pixelSize)) {
        if (outline > 0)
            image = image->Thickened(outline);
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
