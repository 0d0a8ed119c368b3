/*
 * Finds an installed font file through Fontconfig, then measures and draws single characters with
 * SDL_ttf. One font handle serves both, so each method first sets the size it needs. A drawn glyph
 * is cut down to its ink and carries its place relative to the pen on the baseline, y up;
 * Thickened grows the shape and moves that place along with it.
 */
#include "engine/text/FontFace.h"

#include "engine/base/Math.h"
#include "engine/render/Atlas.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>
#include <utility>

namespace kestrun {
namespace {

/// The font's own grid, at which advances are whole numbers.
constexpr int measuringSize = 1000;

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

FontFile FindBoldFace(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>((family + ":bold").c_str())), FcPatternDestroy);
    // FcFontMatch expects both substitutions to have been made, the configuration's before the
    // defaults.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);

    // Copies the text, since Fontconfig's string belongs to the pattern. A property that is absent
    // gives an empty string.
    const auto property = [&](const char* name) -> std::string {
        FcChar8* value = nullptr;
        const bool found = match && FcPatternGetString(match.get(), name, 0, &value) == FcResultMatch;
        return found ? reinterpret_cast<const char*>(value) : "";
    };
    // There is always a closest match, but another family would lack most of the characters.
    if (property(FC_FAMILY) != family)
        throw std::runtime_error(fmt::format(
            "The font \"{}\" is not installed. On Debian and Ubuntu it is in the package fonts-noto-cjk.", family));
    FontFile file{property(FC_FILE)};
    // One file may hold several faces, and this tells which to open. It stays 0 if the pattern has
    // no index.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.faceIndex);
    return file;
}

TTF_Font* Handle(void* font) {
    return static_cast<TTF_Font*>(font);
}

// White with its colour already multiplied by its coverage.
Pixel WhiteAt(std::uint8_t alpha) {
    return {alpha, alpha, alpha, alpha};
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes and may include padding, so rows are stepped over as bytes and only
    // then read as 32-bit pixels.
    const char* row = static_cast<const char*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

std::optional<PixelArea> InkedArea(const SDL_Surface& surface) {
    // The bounds start inside out, so a `right` still at -1 means that no pixel had ink. Ink in
    // columns 3 to 7 gives a width of 7 - 3 + 1 = 5.
    int left = surface.w, top = surface.h, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return std::nullopt;
    return PixelArea{left, top, right - left + 1, bottom - top + 1};
}

} // namespace

GlyphImage GlyphImage::Thickened(float reach) const {
    const int margin = CeilToInt(reach);
    GlyphImage thick{Bitmap(bitmap.width + 2 * margin, bitmap.height + 2 * margin), left - margin, top + margin};
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            // A pixel's coverage stands for how far the shape's edge lies beyond its middle.
            const int spare = RoundToInt((reach - std::hypot(static_cast<float>(dx), static_cast<float>(dy))) * 255);
            // At -255 or less even a full pixel would add nothing, so the offset is skipped.
            for (int y = 0; spare > -255 && y < bitmap.height; ++y) {
                const Pixel* source = &bitmap.At(0, y);
                Pixel* target = &thick.bitmap.At(margin + dx, y + margin + dy);
                for (int x = 0; x < bitmap.width; ++x) {
                    if (source[x].a != 0)
                        target[x] = WhiteAt(std::clamp<int>(source[x].a + spare, target[x].a, 255));
                }
            }
        }
    }
    return thick;
}

FontFace::FontFace(const std::string& family) : size(measuringSize) {
    const FontFile file = FindBoldFace(family);
    if (TTF_Init() != 0)
        throw std::runtime_error(fmt::format("Cannot draw text: {}", SDL_GetError()));
    // Opened at the size that `size` already records, so that SetSize can trust its comparison
    // from the start.
    font = TTF_OpenFontIndex(file.path.c_str(), size, file.faceIndex);
    if (!font) {
        // The message is composed before TTF_Quit, which could change the error text. The
        // destructor does not run when a constructor throws, so the library is closed here.
        const std::string message = fmt::format("Cannot open the font {}: {}", file.path, SDL_GetError());
        TTF_Quit();
        throw std::runtime_error(message);
    }
    TTF_SetFontHinting(Handle(font), TTF_HINTING_LIGHT);
}

FontFace::~FontFace() {
    // The font must be closed while the library is still running.
    TTF_CloseFont(Handle(font));
    TTF_Quit();
}

bool FontFace::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(Handle(font), code) != 0;
}

// An advance of 500 at size 1000 gives 0.5, which callers can multiply by any font size. If the
// metrics fail, it is 0.
float FontFace::Advance(char32_t code) {
    SetSize(measuringSize);
    int advance = 0;
    TTF_GlyphMetrics32(Handle(font), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / measuringSize;
}

std::optional<GlyphImage> FontFace::Render(char32_t code, int pixelSize) {
    SetSize(pixelSize);
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(Handle(font), code, {255, 255, 255, 255}), SDL_FreeSurface);
    const std::optional<PixelArea> ink = surface ? InkedArea(*surface) : std::nullopt;
    if (!ink)
        return std::nullopt;

    // The surface is a whole line tall, and starts at the pen unless the glyph reaches further left.
    int leftmost = 0;
    TTF_GlyphMetrics32(Handle(font), code, &leftmost, nullptr, nullptr, nullptr, nullptr);
    // A clear rim lets filtering soften the edges when the text is scaled or turned.
    GlyphImage image{Bitmap(ink->width + 2, ink->height + 2), ink->x + std::min(leftmost, 0) - 1,
                     TTF_FontAscent(Handle(font)) - ink->y + 1};
    for (int y = 0; y < ink->height; ++y) {
        for (int x = 0; x < ink->width; ++x)
            image.bitmap.At(x + 1, y + 1) = WhiteAt(AlphaAt(*surface, ink->x + x, ink->y + y));
    }
    return image;
}

void FontFace::SetSize(int pixelSize) {
    // `size` always follows the font's real size, so repeated calls at one size leave the font
    // alone.
    if (std::exchange(size, pixelSize) != pixelSize)
        TTF_SetFontSize(Handle(font), pixelSize);
}

} // namespace kestrun
