/*
 * Keeps a record of where the node has been and draws it as a strip of quads. Each frame
 * `EachFrameLate` ages the points, drops the expired ones and may add the node's present place at
 * the back; `Draw` then walks from tail to head and takes width and colour from each age. The
 * points are in the world, so widths are scaled by the node's x axis wherever they are used.
 */
#include "engine/animation/Trail.h"

#include "engine/app/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"

namespace kestrun {
namespace {

/// A move shorter than this share of the width adds no point, as its direction would make the ribbon jitter.
constexpr float shortestStep = 0.1f;

} // namespace

REGISTER_CLASS(Trail);

void Trail::Bind(Binder& layout) {
    Drawable::Bind(layout);
    layout.Value("time", lifetime);
    layout.Value("width", width);
    layout.Value("endWidth", endWidth);
    layout.Value("color", color);
    // Must come after `color` is read, as the fallback is made from it.
    if (!layout.Value("endColor", endColor))
        endColor = color.WithAlpha(0);
    layout.Value("additive", additive);
    if (std::string path; layout.Value("picture", path))
        picture = Picture::Load(path);
}

void Trail::ClearAll(Node& root) {
    root.Visit([](Node& node) {
        if (Trail* trail = node.TryGet<Trail>())
            trail->Clear();
    });
}

void Trail::WhenDisabled() {
    Drawable::WhenDisabled();
    Clear();
}

void Trail::EachFrameLate() {
    const float seconds = Time::Delta();
    for (Point& point : points)
        point.age += seconds;
    // With a lifetime of 0.25 a point aged 0.25 goes, so the share that `Draw` works out stays
    // below 1.
    std::erase_if(points, [this](const Point& point) { return point.age >= lifetime; });
    const Affine& world = GetNode().World();
    // With a width of 0.2 at scale 1, the node must be more than 0.02 from the newest point.
    if (points.empty() || Distance(points.back().position, world.origin) > width * world.xAxis.Length() * shortestStep)
        points.push_back({world.origin, 0});
}

void Trail::Draw(DrawList& list) {
    const float scale = GetNode().World().xAxis.Length();
    std::array<Corner, 4> quad;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        // Runs from the previous point to the next, so a bend is cut along its average direction.
        // At either end the point itself stands in for the missing neighbour.
        const Vec2 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const float share = point.age / lifetime;
        const Vec2 side = Vec2{-along.y, along.x}.Normalized() * (Lerp(width, endWidth, share) * scale / 2);
        const Color shade = Lerp(color, endColor, share);
        // The previous point's corners move to slots 0 and 3 and the new ones take 1 and 2, so
        // neighbouring quads share an edge. The first point only fills corners; drawing needs a
        // second.
        quad = {quad[1], Corner{point.position - side, {1 - share, 0}, shade},
                Corner{point.position + side, {1 - share, 1}, shade}, quad[2]};
        if (i > 0)
            list.DrawShape(picture, {}, quad, {.additive = additive});
    }
}

Rect Trail::Bounds() const {
    const Affine& world = GetNode().World();
    Rect box{world.origin, world.origin};
    for (const Point& point : points)
        box = box.Including(point.position);
    // A whole width added to the size leaves half on each side, which is how far the ribbon
    // reaches from its points.
    const float margin = std::max(width, endWidth) * world.xAxis.Length();
    return Rect::Around(box.Centre(), box.Size() + Vec2{margin, margin});
}

} // namespace kestrun
