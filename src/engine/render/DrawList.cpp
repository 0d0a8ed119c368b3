/*
 * Turns drawing calls into clipped, coloured triangles in output pixels, batched by atlas page.
 * Begin sets up the canvas space and its clip, and must come before a frame's draws. A draw call
 * checks whether it can be skipped, then takes an atlas region and a premultiplied colour, and its
 * corners reach Append through AddWhole, AddQuad or AddPolygon. Space, clip, fade and grey-out lie
 * in one shared state, which Scope saves and restores. Triangles keep the order of the calls, so
 * later shapes cover earlier ones.
 */
#include "engine/render/DrawList.h"

#include "engine/render/PictureData.h"

#include <bit>
#include <stdexcept>

namespace kestrun {
namespace {

using Vertex = DrawList::Vertex;
// The four channels of a colour, worked on at once.
using Floats [[gnu::vector_size(16)]] = float;
using Ints [[gnu::vector_size(16)]] = std::int32_t;
using Octets [[gnu::vector_size(4)]] = std::uint8_t;

constexpr Rect wholePicture{{0, 0}, {1, 1}};
constexpr std::size_t maxShapeCorners = 4;

/// A convex shape on its way through the clip: each of the four sides can add a corner.
struct Polygon {
    std::array<Vertex, 2 * maxShapeCorners + 4> corners;
    std::size_t count = 0;

    void Add(const Vertex& corner) {
        // A corner beyond the capacity is dropped rather than written past the array.
        if (count < corners.size())
            corners[count++] = corner;
    }
    std::span<const Vertex> Corners() const { return {corners.data(), count}; }
};

Vertex Between(const Vertex& from, const Vertex& to, float share) {
    Vertex between{Lerp(from.position, to.position, share), {}, Lerp(from.texel, to.texel, share)};
    // The cast cuts off the fraction, so the added half makes it round to the nearest: 10.7
    // becomes 11.
    for (std::size_t i = 0; i < between.color.size(); ++i)
        between.color[i] = static_cast<std::uint8_t>(Lerp<float>(from.color[i], to.color[i], share) + 0.5f);
    return between;
}

/// Keeps the side of a line on which `Dot(position, normal)` is at least `limit`.
void Cut(Polygon& polygon, Vec2 normal, float limit) {
    const auto depthOf = [&](const Vertex& corner) { return Dot(corner.position, normal) - limit; };
    // Most shapes lie wholly inside, and this spares them the copy below.
    if (std::ranges::all_of(polygon.Corners(), [&](const Vertex& corner) { return depthOf(corner) >= 0; }))
        return;
    const Polygon whole = polygon;
    polygon.count = 0;
    // Walks the edges in order, the last one leading back to the first corner. Corners inside are
    // kept, and an edge that crosses the line adds the crossing point, so the order around the
    // shape survives.
    for (std::size_t i = 0; i < whole.count; ++i) {
        const Vertex& from = whole.corners[i];
        const Vertex& to = whole.corners[i + 1 < whole.count ? i + 1 : 0];
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        if (fromDepth >= 0)
            polygon.Add(from);
        // Depths of 3 and -1 put the crossing at 3 / 4 of the edge. The signs differ here, so the
        // divisor is not zero.
        if ((fromDepth >= 0) != (toDepth >= 0))
            polygon.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

std::array<std::uint8_t, 4> Premultiplied(Color color, float fade, bool additive) {
    const float alpha = Clamp01(color.a * fade) * 255;
    // Premultiplied colour that covers nothing is simply added.
    const Floats channels{color.r, color.g, color.b, additive ? 0.f : 1.f};
    // Channels are limited to 0 to 1 before scaling, so that the conversion to bytes cannot wrap.
    // The fourth channel starts as 1 and so ends as alpha itself: a red of 0.5 at half alpha gives
    // 64 and an alpha of 128.
    const Floats positive = channels > 0 ? channels : 0;
    const Ints bytes = __builtin_convertvector((positive < 1 ? positive : 1) * alpha + 0.5f, Ints);
    return std::bit_cast<std::array<std::uint8_t, 4>>(__builtin_convertvector(bytes, Octets));
}

// This also serves texture rectangles, where `min.y` is larger than `max.y`: the size is then
// negative and the share still runs from bottom to top.
Vec2 PointOf(const Rect& area, Vec2 share) {
    return area.min + area.Size() * share;
}

// Halves go up on both sides of zero, so -0.5 becomes 0, where `std::round` would give -1. Edges
// thus shift alike wherever they lie.
Vec2 Rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

/// The edges of three slices along one axis.
std::array<float, 4> SliceEdges(float from, float to, float firstBorder, float lastBorder) {
    return {from, from + firstBorder, to - lastBorder, to};
}

} // namespace

/// A rectangle after a placement has moved it: one corner, and the two edges that leave it.
struct DrawList::Slant {
    // The box is centred on the middle of the slanted rectangle, and its size is the sum of the
    // two edges' extents along each axis, whatever their direction.
    Slant(const Affine& place, const Rect& area)
        : corner(place.Point(area.min)), across(place.xAxis * area.Size().x), up(place.yAxis * area.Size().y),
          bounds(Rect::Around(corner + (across + up) / 2,
                              {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)})) {}

    Vec2 corner;
    Vec2 across;
    Vec2 up;
    Rect bounds;
};

void DrawList::Begin(const Viewport& viewport) {
    canvasToPixels = viewport.CanvasToPixels();
    // Setting the whole state also puts the fade back to 1 and ends any grey-out. The buffers
    // cleared below keep their memory for the next frame.
    state = {canvasToPixels, BoundsOf(canvasToPixels, viewport.Canvas())};
    vertices.Clear();
    indices.Clear();
    batches.clear();
}

void DrawList::SetSpace(const Affine& toCanvas) {
    // The new space replaces the current one rather than building on it; the clip stays as it is
    // because it is held in pixels.
    state.toPixels = canvasToPixels * toCanvas;
}

void DrawList::Clip(const Rect& area) {
    // In a turned space this is the box around the area, so the clip lets through more than the
    // area itself.
    const Rect pixels = BoundsOf(state.toPixels, area);
    Rect& clip = state.clip;
    clip = {{std::max(clip.min.x, pixels.min.x), std::max(clip.min.y, pixels.min.y)},
            {std::min(clip.max.x, pixels.max.x), std::min(clip.max.y, pixels.max.y)}};
    if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) {
        // An empty clip is collapsed to a point and the alpha set to 0, so later draws return
        // early. Fade multiplies and cannot bring the alpha back; the end of the enclosing Scope
        // does.
        clip.max = clip.min;
        state.alpha = 0;
    }
}

Rect DrawList::VisibleArea() const {
    return BoundsOf(state.toPixels.Inverse(), state.clip);
}

// The flattened functions run some ten thousand times in a crowded frame.
[[gnu::flatten]] void DrawList::Draw(Picture picture, const Affine& place, const Paint& paint) {
    if (!picture)
        return;
    const Svg& svg = picture.data->svg;
    // For a picture of 40 by 60 with its pivot at (0.5, 0), the area runs from (-20, 0) to (20,
    // 60).
    const Vec2 corner = -svg.size * svg.pivot;
    DrawStretched(picture, place, {corner, corner + svg.size}, paint);
}

[[gnu::flatten]] void DrawList::DrawStretched(Picture picture, const Affine& place, const Rect& area,
                                              const Paint& paint) {
    const Affine toPixels = ToPixels(place);
    const Slant slant(toPixels, area);
    // Culling comes before RegionFor, so a picture out of sight does not ask for room in the
    // atlas.
    if (!picture || paint.tint.a * state.alpha <= 0 || !slant.bounds.Overlaps(state.clip))
        return;
    AddWhole(RegionFor(picture, toPixels, area.Size(), paint.look), toPixels, area, slant,
             Premultiply(paint.tint, paint.additive));
}

void DrawList::DrawPart(Picture picture, const Rect& part, const Affine& place, const Rect& area, const Paint& paint) {
    const Affine toPixels = ToPixels(place);
    if (!picture || IsHidden(toPixels, area, paint.tint))
        return;
    // The atlas holds whole pictures, so the resolution is chosen for the whole: a quarter of the
    // width shown over 50 units counts as 200 units.
    const Vec2 wholeSize{area.Size().x / part.Size().x, area.Size().y / part.Size().y};
    AddQuad(RegionFor(picture, toPixels, wholeSize, paint.look), toPixels, area, part,
            Premultiply(paint.tint, paint.additive));
}

void DrawList::DrawSliced(Picture picture, const Affine& place, const Rect& area, const Paint& paint,
                          float borderScale) {
    if (!picture.IsSliced())
        return DrawStretched(picture, place, area, paint);
    const Affine toPixels = ToPixels(place);
    if (area.Size().x <= 0 || area.Size().y <= 0 || IsHidden(toPixels, area, paint.tint))
        return;

    const Vec2 size = picture.Size();
    const auto [left, top, right, bottom] = picture.Borders();
    // Gives the border scale along one axis, reduced when both borders together exceed the room:
    // borders of 60 in a room of 40 get 40 / 60.
    const auto fitted = [&](float room, float borders) {
        return borders * borderScale > room ? room / borders : borderScale;
    };
    // A low panel keeps its corners round; a short bar keeps its height.
    const float upright = fitted(area.Size().y, top + bottom);
    // The horizontal scale is at most the upright one. Lack of height therefore shrinks both,
    // while lack of width narrows the borders and leaves their height alone.
    const Vec2 scale{std::min(fitted(area.Size().x, left + right), upright), upright};
    const auto xs = SliceEdges(area.min.x, area.max.x, left * scale.x, right * scale.x);
    const auto ys = SliceEdges(area.min.y, area.max.y, bottom * scale.y, top * scale.y);
    const auto us = SliceEdges(0, 1, left / size.x, right / size.x);
    const auto vs = SliceEdges(0, 1, bottom / size.y, top / size.y);

    // The resolution follows the borders' nominal scale and not the area, since a long panel would
    // otherwise ask for a needlessly large region.
    const AtlasRegion& region = RegionFor(picture, toPixels, size * borderScale, paint.look);
    const Bytes color = Premultiply(paint.tint, paint.additive);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // When the borders use up the room, the middle slice has no extent and is left out.
            if (xs[column] < xs[column + 1] && ys[row] < ys[row + 1])
                AddQuad(region, toPixels, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                        {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color);
        }
    }
}

void DrawList::DrawTiled(Picture picture, const Affine& place, const Rect& area, Vec2 tileSize, const Paint& paint) {
    const Affine toPixels = ToPixels(place);
    if (!picture || tileSize.x <= 0 || tileSize.y <= 0 || IsHidden(toPixels, area, paint.tint))
        return;

    // The clip is carried back into the caller's coordinates, so that the loops run over tiles
    // near the visible part and not over the whole area.
    const Rect seen = BoundsOf(toPixels.Inverse(), state.clip);
    const Vec2 end{std::min(area.max.x, seen.max.x), std::min(area.max.y, seen.max.y)};
    // With tiles 100 wide and the view starting 250 into the area, the first column is 2. The
    // lower bound of 0 keeps tiles from starting before the area.
    const int firstColumn = std::max(0, FloorToInt((seen.min.x - area.min.x) / tileSize.x));
    const int firstRow = std::max(0, FloorToInt((seen.min.y - area.min.y) / tileSize.y));
    const auto cornerOf = [&](float column, float row) { return area.min + tileSize * Vec2{column, row}; };

    const AtlasRegion& region = RegionFor(picture, toPixels, tileSize, paint.look);
    const Bytes color = Premultiply(paint.tint, paint.additive);
    for (int row = firstRow; cornerOf(0, row).y < end.y; ++row) {
        for (int column = firstColumn; cornerOf(column, 0).x < end.x; ++column) {
            const Vec2 next = cornerOf(column + 1, row + 1);
            const Rect tile{cornerOf(column, row), {std::min(next.x, area.max.x), std::min(next.y, area.max.y)}};
            // A tile cut off by the area's edge shows the same share of the picture instead of
            // squeezing it: 30 units left of 100 show 0 to 0.3.
            AddQuad(region, toPixels, tile, {{}, {tile.Size().x / tileSize.x, tile.Size().y / tileSize.y}}, color);
        }
    }
}

void DrawList::DrawSector(Picture picture, const Affine& place, const Rect& area, float startDegrees,
                          float sweepDegrees, const Paint& paint) {
    const Affine toPixels = ToPixels(place);
    if (IsHidden(toPixels, area, paint.tint))
        return;

    const AtlasRegion& region = RegionFor(picture, toPixels, area.Size(), paint.look);
    const Bytes color = Premultiply(paint.tint, paint.additive);
    const auto vertexAt = [&](Vec2 spot) {
        return Vertex{toPixels.Point(PointOf(area, spot)), color, PointOf(region.texels, spot)};
    };
    // Stretches the direction until its larger part is 0.5, which puts the point on the
    // rectangle's edge. At 45 degrees that is the corner (1, 1); at 30 degrees it is about (1,
    // 0.79).
    const auto onEdge = [&](float degrees) {
        const Vec2 way = Vec2::FromAngle(degrees);
        return vertexAt(Vec2{0.5f, 0.5f} + way * (0.5f / std::max(std::abs(way.x), std::abs(way.y))));
    };

    // A negative sweep is turned into a positive one from its far end, so 90 with -90 becomes 0 to
    // 90. The cap at 360 stops the sector from covering itself twice.
    const float start = std::min(startDegrees, startDegrees + sweepDegrees);
    const float end = start + std::min(std::abs(sweepDegrees), 360.f);
    // One triangle for each side of the rectangle that the sector touches.
    float nextCorner = 45 + 90 * std::floor((start + 45) / 90);
    // `nextCorner` is the first of 45, 135 and so on that lies beyond the start; a start of 45
    // gives 135. Stopping there keeps the outer edge of each triangle along one side, and separate
    // triangles allow sectors wider than a half turn, which are not convex.
    for (float from = start; from < end; from = nextCorner, nextCorner += 90)
        AddPolygon(region.page, std::array{vertexAt({0.5f, 0.5f}), onEdge(from), onEdge(std::min(nextCorner, end))});
}

void DrawList::DrawShape(Picture picture, const Affine& place, std::span<const Corner> corners, const Paint& paint) {
    if (corners.size() < 3 || corners.size() > maxShapeCorners)
        throw std::invalid_argument("A shape has three or four corners");
    if (state.alpha <= 0)
        return;

    // A shape stretches its picture unevenly, so no size suits it better than the picture's own.
    const AtlasRegion& region =
        picture ? picture.data->Region(atlas, atlas.Scale() * atlas.Scale(), state.grey ? Look::Grey : paint.look)
                : atlas.White();
    const Affine toPixels = ToPixels(place);
    Polygon shape;
    // Spots are clamped because a point outside 0 to 1 would show whatever lies beside the picture
    // in the atlas.
    for (const Corner& corner : corners)
        shape.Add({toPixels.Point(corner.position), Premultiply(corner.color * paint.tint, paint.additive),
                   PointOf(region.texels, {Clamp01(corner.spot.x), Clamp01(corner.spot.y)})});
    AddPolygon(region.page, shape.Corners());
}

void DrawList::Fill(const Affine& place, const Rect& area, Color color) {
    // Taking the white region lets plain colour share a batch with small pictures. GreyOut does
    // not affect it, but Fade does.
    DrawRegion(atlas.White(), ToPixels(place), area, color);
}

[[gnu::flatten]] void DrawList::DrawRegion(const AtlasRegion& region, const Affine& toPixels, const Rect& area,
                                           Color color) {
    // Letters keep their colour when the pictures around them are greyed out.
    if (const Slant slant(toPixels, area); color.a * state.alpha > 0 && slant.bounds.Overlaps(state.clip))
        AddWhole(region, toPixels, area, slant, Premultiplied(color, state.alpha, false));
}

bool DrawList::IsPixelAligned(const Affine& toPixels) const {
    constexpr float tolerance = 1e-4f;
    // The vertical scale must be the negative of the atlas scale, because the canvas has y up and
    // pixel rows run down.
    return toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0 && std::abs(toPixels.xAxis.x - atlas.Scale()) < tolerance &&
           std::abs(toPixels.yAxis.y + atlas.Scale()) < tolerance;
}

bool DrawList::IsHidden(const Affine& toPixels, const Rect& area, Color color) const {
    return color.a * state.alpha <= 0 || !BoundsOf(toPixels, area).Overlaps(state.clip);
}

const AtlasRegion& DrawList::RegionFor(Picture picture, const Affine& toPixels, Vec2 drawnSize, Look look) {
    if (!picture)
        return atlas.White();
    const Vec2 size = picture.data->svg.size;
    // The cross product gives the pixels covered by one square unit, turned or mirrored alike.
    // Divided by the picture's own area it is a squared scale: 200 by 200 pixels for a picture of
    // 100 by 100 gives 4, twice the size along each side.
    const float pixels = std::abs(Cross(toPixels.xAxis, toPixels.yAxis) * drawnSize.x * drawnSize.y);
    return picture.data->Region(atlas, pixels / (size.x * size.y), state.grey ? Look::Grey : look);
}

DrawList::Bytes DrawList::Premultiply(Color color, bool additive) const {
    // Greying comes before premultiplying, so that lightness is taken from the full colour and not
    // from a faded one.
    if (state.grey)
        color.r = color.g = color.b = Lightness(color.r, color.g, color.b);
    return Premultiplied(color, state.alpha, additive);
}

// The short way is for what need be neither cut nor put on whole pixels, which is nearly all of a fight.
void DrawList::AddWhole(const AtlasRegion& region, const Affine& toPixels, const Rect& area, const Slant& slant,
                        Bytes color) {
    // The clip is an upright rectangle, so holding two opposite corners of the bounds means that
    // it holds the whole shape. Pixel-aligned shapes take the longer way to be rounded.
    if (IsPixelAligned(toPixels) || !state.clip.Contains(slant.bounds.min) || !state.clip.Contains(slant.bounds.max))
        return AddQuad(region, toPixels, area, wholePicture, color);
    const auto [low, high] = region.texels;
    // The pointer is good until the next Append, which may move the buffer, and all four corners
    // must be written before then.
    Vertex* corners = Append(region.page, 4);
    corners[0] = {slant.corner, color, low};
    corners[1] = {slant.corner + slant.across, color, {high.x, low.y}};
    corners[2] = {slant.corner + slant.across + slant.up, color, high};
    corners[3] = {slant.corner + slant.up, color, {low.x, high.y}};
}

[[gnu::noinline]] void DrawList::AddQuad(const AtlasRegion& region, const Affine& toPixels, const Rect& area,
                                         const Rect& spots, Bytes color) {
    const Vec2 low = PointOf(region.texels, spots.min);
    const Vec2 high = PointOf(region.texels, spots.max);
    std::array corners{Vertex{toPixels.Point(area.min), color, low},
                       Vertex{toPixels.Point({area.max.x, area.min.y}), color, {high.x, low.y}},
                       Vertex{toPixels.Point(area.max), color, high},
                       Vertex{toPixels.Point({area.min.x, area.max.y}), color, {low.x, high.y}}};
    // Rounding comes before clipping, so a clip edge between two pixels still cuts exactly where
    // it lies.
    if (IsPixelAligned(toPixels)) {
        for (Vertex& corner : corners)
            corner.position = Rounded(corner.position);
    }
    AddPolygon(region.page, corners);
}

[[gnu::flatten]] void DrawList::AddPolygon(int page, std::span<const Vertex> corners) {
    Polygon polygon;
    for (const Vertex& corner : corners)
        polygon.Add(corner);
    Cut(polygon, {1, 0}, state.clip.min.x);
    // Cut keeps what is at least the limit, so an upper bound is given with both signs reversed: x
    // <= 100 becomes -x >= -100.
    Cut(polygon, {-1, 0}, -state.clip.max.x);
    Cut(polygon, {0, 1}, state.clip.min.y);
    Cut(polygon, {0, -1}, -state.clip.max.y);
    // Fewer than three corners enclose nothing. Leaving before Append also means that a shape
    // clipped away starts no batch.
    if (polygon.count >= 3)
        std::ranges::copy(polygon.Corners(), Append(page, static_cast<int>(polygon.count)));
}

DrawList::Vertex* DrawList::Append(int page, int corners) {
    // Only the last batch can be continued. Joining an earlier one on the same page would draw
    // this shape beneath those listed in between.
    if (batches.empty() || batches.back().page != page)
        batches.push_back({page, vertices.Count(), 0, indices.Count(), 0});
    Batch& batch = batches.back();
    // Indices are relative to the batch, so the count must be read before the new corners are
    // added to it.
    const int first = batch.vertexCount;
    const int indexCount = 3 * (corners - 2);
    batch.vertexCount += corners;
    batch.indexCount += indexCount;
    int* index = indices.Extend(indexCount);
    // The shape becomes a fan around its first corner, which works because it is convex. Four
    // corners after 8 earlier ones give 8, 9, 10 and 8, 10, 11.
    for (int i = 1; i + 1 < corners; ++i) {
        *index++ = first;
        *index++ = first + i;
        *index++ = first + i + 1;
    }
    return vertices.Extend(corners);
}

} // namespace kestrun
