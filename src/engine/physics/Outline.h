#pragma once

#include "engine/base/Math.h"

namespace kestrun {

/// The area of a circle or of a turned box. A circle is a point with a radius, and a box has none.
struct Outline {
    Vec2 centre;
    float radius = 0;
    Vec2 halfSize;
    /// The direction of a box's own x axis, of length 1.
    Vec2 axis{1, 0};

    static Outline Circle(Vec2 centre, float radius) { return {centre, radius, {}}; }
    static Outline Box(Vec2 centre, Vec2 size, Vec2 axis = {1, 0}) { return {centre, 0, size / 2, axis}; }

    bool IsCircle() const { return halfSize == Vec2{}; }
    Rect Bounds() const;
    /// A point inside is its own closest point.
    Vec2 ClosestPoint(Vec2 point) const;
    bool Overlaps(const Outline& other) const;
    /// Whether the two differ by no more than rounding.
    bool Resembles(const Outline& other) const;
};

} // namespace kestrun
