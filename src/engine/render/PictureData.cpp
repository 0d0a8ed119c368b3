/*
 * Chooses how large to rasterise a picture for the size it is shown at, and remembers the
 * resulting atlas regions by level and look. A region is made on first request: the normal look
 * from the SVG, the others by recolouring a copy of the normal one. The remembered regions hold
 * for one atlas generation only.
 */
#include "engine/render/PictureData.h"

#include "engine/app/Failures.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

constexpr float smallestZoom = 1.f / 8;
/// How far a raster may be stretched before the next larger one is used.
constexpr float maxStretch = 1.12f;
/// Only soft things such as glows are blown up beyond this many pixels, and they are not worth a dropped frame.
constexpr float maxEnlargedSide = 1100;

Pixel Recolour(Pixel pixel, Look look) {
    const float light = Lightness(pixel.r, pixel.g, pixel.b);
    const auto mix = [&](float ofLight, float ofWhite) {
        // Colours are premultiplied, so no channel may exceed alpha. Opaque black turns to (5, 56,
        // 122) when frozen, while opaque white would reach 298 in green and is held at 255.
        return static_cast<std::uint8_t>(std::min<float>(light * ofLight + pixel.a * ofWhite, pixel.a));
    };
    switch (look) {
    case Look::Grey:
        return {mix(0.9f, 0), mix(0.9f, 0), mix(0.9f, 0), pixel.a};
    case Look::Frozen:
        return {mix(0.85f, 0.02f), mix(0.95f, 0.22f), mix(0.9f, 0.48f), pixel.a};
    case Look::White:
        return {pixel.a, pixel.a, pixel.a, pixel.a};
    case Look::Normal:
        break;
    }
    return pixel;
}

} // namespace

const AtlasRegion& PictureData::Region(Atlas& atlas, float coverage, Look look) {
    // A new generation means that the old regions no longer count, so they are forgotten before
    // one is looked up.
    if (generation != atlas.Generation()) {
        generation = atlas.Generation();
        regions = {};
    }

    const float longestSide = std::max(svg.size.x, svg.size.y);
    int level = 0;
    float scale = atlas.Scale() * smallestZoom;
    // Coverage is an area, so it is compared with squared scales. At atlas scale 1, a coverage of
    // 0.3 passes 1/8 and 1/4 and stops at 1/2, since 0.25 * 1.2544 is about 0.31. The side limit
    // only holds back levels above the atlas's own scale.
    while (level + 1 < levelCount && coverage > scale * scale * (maxStretch * maxStretch) &&
           (scale < atlas.Scale() || 2 * scale * longestSide <= maxEnlargedSide * std::max(atlas.Scale(), 1.f))) {
        ++level;
        scale *= 2;
    }

    AtlasRegion& wanted = regions[level][static_cast<int>(look)];
    if (wanted)
        return wanted;
    AtlasRegion& normal = regions[level][static_cast<int>(Look::Normal)];
    if (!normal)
        normal = atlas.Add(Rasterise(scale));
    // For the normal look both references name the same entry, which has just been filled, so
    // nothing is recoloured.
    if (!wanted) {
        Bitmap bitmap = atlas.Copy(normal);
        for (Pixel& pixel : bitmap.pixels)
            pixel = Recolour(pixel, look);
        wanted = atlas.Add(bitmap);
    }
    return wanted;
}

Bitmap PictureData::Rasterise(float scale) const {
    const auto side = [&](float length) { return std::clamp(RoundToInt(length * scale), 1, Atlas::maxBitmapSize); };
    try {
        return svg.Rasterise(side(svg.size.x), side(svg.size.y));
    } catch (const std::exception& error) {
        ReportFailure(fmt::format("Picture {} cannot be drawn: {}", path, error.what()));
        return Bitmap(1, 1);
    }
}

} // namespace kestrun
