#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string>

namespace kestrun {

/// A glyph's pixels, in white.
struct GlyphImage {
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left, in pixels, y up.
    int left = 0;
    int top = 0;

    /// The same shape grown by `reach` pixels on every side.
    GlyphImage Thickened(float reach) const;
};

/// The bold face of one installed font family, open for as long as the object lives.
class FontFace {
public:
    /// Throws when the family is not installed.
    explicit FontFace(const std::string& family);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool Has(char32_t code) const;
    /// In font sizes.
    float Advance(char32_t code);
    /// Gives nothing for a blank.
    std::optional<GlyphImage> Render(char32_t code, int pixelSize);

private:
    void SetSize(int pixelSize);

    /// The library's font, whose type has no name that could be declared here.
    void* font = nullptr;
    int size = 0;
};

} // namespace kestrun
