/*
 * Answers bounds, closest point and overlap questions for circles and turned boxes. Both are
 * treated as a core, a point or a box, widened by a radius. Tests with a circle measure from its
 * centre to the other core, while two boxes are compared by their reach along each other's axes.
 * The results hold only while `axis` has length 1.
 */
#include "engine/physics/Outline.h"

namespace kestrun {
namespace {

/// In world units; floats are coarser than a ten-thousandth far out on an endless map.
constexpr float roundingSlack = 0.002f;

Vec2 Across(Vec2 axis) {
    return {-axis.y, axis.x};
}

/// How far the outline extends from its centre along a direction of length 1.
float Reach(const Outline& outline, Vec2 direction) {
    // A box with half size (2, 1) and axis (0, 1) reaches 1 along world x: the dot product is 0
    // and the cross product 1 in size.
    return outline.radius + outline.halfSize.x * std::abs(Dot(outline.axis, direction)) +
           outline.halfSize.y * std::abs(Cross(outline.axis, direction));
}

/// The closest point with the radius left out.
Vec2 ClosestCorePoint(const Outline& outline, Vec2 point) {
    if (outline.IsCircle())
        return outline.centre;
    const Vec2 offset = point - outline.centre;
    const Vec2 half = outline.halfSize;
    // The cross product is the offset along the box's y axis. With half size (2, 1) and axis (1,
    // 0), an offset of (3, 0.5) is clamped to (2, 0.5).
    return outline.centre + outline.axis * std::clamp(Dot(outline.axis, offset), -half.x, half.x) +
           Across(outline.axis) * std::clamp(Cross(outline.axis, offset), -half.y, half.y);
}

bool CircleOverlaps(const Outline& circle, const Outline& other) {
    const float reach = circle.radius + other.radius;
    return (ClosestCorePoint(other, circle.centre) - circle.centre).SquaredLength() <= reach * reach;
}

} // namespace

Rect Outline::Bounds() const {
    const Vec2 reach = IsCircle() ? Vec2{radius, radius} : Vec2{Reach(*this, {1, 0}), Reach(*this, {0, 1})};
    return {centre - reach, centre + reach};
}

Vec2 Outline::ClosestPoint(Vec2 point) const {
    return MoveTowards(ClosestCorePoint(*this, point), point, radius);
}

bool Outline::Overlaps(const Outline& other) const {
    if (IsCircle())
        return CircleOverlaps(*this, other);
    if (other.IsCircle())
        return CircleOverlaps(other, *this);
    // Two boxes are apart exactly when a gap shows along one of their four side directions. Boxes
    // that just touch count as overlapping.
    for (const Vec2 direction : {axis, Across(axis), other.axis, Across(other.axis)}) {
        if (std::abs(Dot(other.centre - centre, direction)) > Reach(*this, direction) + Reach(other, direction))
            return false;
    }
    return true;
}

bool Outline::Resembles(const Outline& other) const {
    const auto near = [](Vec2 a, Vec2 b) { return (a - b).SquaredLength() < roundingSlack * roundingSlack; };
    // On an axis of length 1 the slack amounts to a turn of about 0.002 radians.
    return near(centre, other.centre) && near(halfSize, other.halfSize) && near(axis, other.axis) &&
           std::abs(radius - other.radius) < roundingSlack;
}

} // namespace kestrun
