/*
 * Paints a draw list on the processor, batch after batch, so later triangles cover earlier ones.
 * Each triangle is cut into rows of pixels; for each pixel the texture position, and the colour if
 * it varies, come from gradients across the triangle. The page is then sampled with bilinear
 * filtering, multiplied by the colour and blended over the target. Colours are premultiplied by
 * alpha throughout.
 */
#include "engine/render/Rasteriser.h"

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

#include <bit>

namespace kestrun {
namespace {

using Vertex = DrawList::Vertex;

/// A value that changes evenly across a triangle.
struct Gradient {
    float atFirstCorner;
    Vec2 slope;

    // `offset` is measured from the corner that holds `atFirstCorner`, which after sorting is the
    // topmost.
    float At(Vec2 offset) const { return atFirstCorner + Dot(slope, offset); }
};

/// A pixel's four channels, wide enough to be multiplied, which the compiler handles at once.
using Channels = std::uint16_t __attribute__((vector_size(8)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));

Channels Widen(auto pixel) {
    return __builtin_convertvector(std::bit_cast<Bytes>(pixel), Channels);
}

/// `share` runs from 0 to 256.
Channels Mix(Channels from, Channels to, std::uint16_t share) {
    // The sum peaks at 255 * 256 + 128 = 65408, which still fits in 16 bits.
    return (from * static_cast<std::uint16_t>(256 - share) + to * share + 128) >> 8;
}

/// Multiplies channels that run from 0 to 255.
Channels Product(Channels a, Channels b) {
    // A rounded division by 255 without dividing: 255 * 255 gives 65153, then 65407, and after the
    // shift 255 again.
    const Channels product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

/// Coordinates are in 256ths of a texel from the middle of the first one.
Channels Sample(const Bitmap& page, int u, int v) {
    // Stopping two short of the size keeps the right and lower neighbours inside the page, which
    // must be at least 2 by 2. A `u` of 320 means texel 1 and a quarter of the way to texel 2.
    const Pixel* upper = &page.At(std::clamp(u >> 8, 0, page.width - 2), std::clamp(v >> 8, 0, page.height - 2));
    const Pixel* lower = upper + page.width;
    return Mix(Mix(Widen(upper[0]), Widen(upper[1]), u & 255), Mix(Widen(lower[0]), Widen(lower[1]), u & 255), v & 255);
}

// A source with colour but no alpha leaves what is behind in full and adds to it. A sum of 300 has
// 1 in its high byte; negated, that sets all bits, so the low byte becomes 255.
Pixel Over(Channels source, Pixel behind) {
    const Channels sum = source + Product(Widen(behind), Channels{255, 255, 255, 255} - source[3]);
    // Added light can take a channel past 255.
    return std::bit_cast<Pixel>(__builtin_convertvector(sum | -(sum >> 8), Bytes));
}

/// The first pixel whose middle is at or after a coordinate. Neighbouring triangles thus share no pixel and miss none.
int FirstPixel(float coordinate, int limit) {
    return std::clamp(CeilToInt(coordinate - 0.5f), 0, limit);
}

float EdgeAt(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

void FillTriangle(std::array<Vertex, 3> corners, const Bitmap& page, Bitmap& target) {
    // Sorted by height, the triangle has one long edge from top to bottom and two short ones that
    // meet at the middle corner. Either winding works, as the area keeps its sign and the row's
    // ends are ordered later.
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const Vec2 top = corners[0].position;
    const Vec2 middle = corners[1].position;
    const Vec2 bottom = corners[2].position;
    const float doubleArea = Cross(middle - top, bottom - top);
    // The area divides the gradients below, so a triangle that is all but a line is dropped.
    if (std::abs(doubleArea) < 1e-4f)
        return;

    const auto gradientOf = [&](auto valueOf) {
        const float first = valueOf(corners[0]);
        // Solves for the plane through the three corner values. With the others at (4, 0) and (0,
        // 4) from the top, and values 0, 8 and 0, the slope is (2, 0).
        const Vec2 sum =
            (bottom - top) * (valueOf(corners[1]) - first) - (middle - top) * (valueOf(corners[2]) - first);
        return Gradient{first, Vec2{sum.y, -sum.x} / doubleArea};
    };
    // The half texel moves zero to the middle of the first texel, as `Sample` expects.
    const Gradient u = gradientOf([&](const Vertex& corner) { return (corner.texel.x * page.width - 0.5f) * 256; });
    const Gradient v = gradientOf([&](const Vertex& corner) { return (corner.texel.y * page.height - 0.5f) * 256; });
    Channels color = Widen(corners[0].color);
    // A triangle of one colour keeps the value set above and skips the work per pixel.
    const bool shaded = corners[0].color != corners[1].color || corners[0].color != corners[2].color;
    std::array<Gradient, 4> shades{};
    for (std::size_t i = 0; shaded && i < shades.size(); ++i)
        shades[i] = gradientOf([&](const Vertex& corner) { return static_cast<float>(corner.color[i]); });

    // The end is left out: a triangle from 10.2 to 12.5 fills rows 10 and 11, and one that starts
    // at 12.5 begins with row 12.
    const int endRow = FirstPixel(bottom.y, target.height);
    for (int y = FirstPixel(top.y, target.height); y < endRow; ++y) {
        Pixel* row = &target.At(0, y);
        const float rowY = y + 0.5f;
        const float longEdge = EdgeAt(top, bottom, rowY);
        // The row's middle lies within the chosen edge's height, so a level edge, which would
        // divide by zero, is not picked.
        const float shortEdge = rowY < middle.y ? EdgeAt(top, middle, rowY) : EdgeAt(middle, bottom, rowY);
        const int endColumn = FirstPixel(std::max(longEdge, shortEdge), target.width);
        for (int x = FirstPixel(std::min(longEdge, shortEdge), target.width); x < endColumn; ++x) {
            const Vec2 offset = Vec2{x + 0.5f, rowY} - top;
            for (std::size_t i = 0; shaded && i < shades.size(); ++i)
                color[i] = static_cast<std::uint8_t>(std::clamp(shades[i].At(offset) + 0.5f, 0.f, 255.f));
            const Channels texel =
                Sample(page, static_cast<int>(u.At(offset) + 0.5f), static_cast<int>(v.At(offset) + 0.5f));
            row[x] = Over(Product(texel, color), row[x]);
        }
    }
}

} // namespace

void Rasterise(const DrawList& list, Bitmap& target) {
    for (const DrawList::Batch& batch : list.Batches()) {
        const Bitmap& page = list.GetAtlas().Pages()[batch.page].bitmap;
        // Indices count from the batch's own first vertex, so the vertices are cut to the batch
        // first.
        const auto vertices = list.Vertices().subspan(batch.firstVertex, batch.vertexCount);
        const auto indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
        for (std::size_t i = 0; i < indices.size(); i += 3)
            FillTriangle({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, page, target);
    }
}

} // namespace kestrun
