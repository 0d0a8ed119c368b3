/*
 * Provides 2D vectors, rectangles and affine transforms, with the scalar helpers they need. Angles
 * pass in and out in degrees and become radians only around the trigonometric calls. An Affine
 * stores where the two unit axes and the origin land, so mapping points, combining transforms and
 * inverting them all build on its Direction.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrun {

// Angles are in degrees, anticlockwise from +x, and y points up.
constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float degreesPerRadian = 180 / std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0;
    float y = 0;

    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
    }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies component by component, as for a scale; Dot gives the scalar product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    // Takes no root, so it is the cheaper one for comparisons, against a squared limit: (3, 4)
    // gives 25, not 5.
    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// A vector too short to have a direction gives zero.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }
    /// From -180 to 180.
    float Angle() const { return std::atan2(y, x) * degreesPerRadian; }
    Vec2 Rotated(float degrees) const {
        // Turns anticlockwise: (1, 0) rotated by 90 lands on (0, 1), give or take rounding.
        const Vec2 turn = FromAngle(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Positive if `b` lies anticlockwise of `a`: (1, 0) and (0, 1) give 1, and swapping them gives -1.
// Parallel vectors give 0.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// The turn that takes `from` onto `to`, from -180 to 180.
inline float SignedAngle(Vec2 from, Vec2 to) {
    // Cross and Dot both carry the product of the two lengths, which cancels out in atan2, so
    // neither vector has to be normalised.
    return std::atan2(Cross(from, to), Dot(from, to)) * degreesPerRadian;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// `share` is not clamped, so that eases can overshoot.
template <class Value>
constexpr Value Lerp(Value from, Value to, float share) {
    // Lerp(2, 6, 1.5) gives 8. Value needs only +, - and a product with a float, so Vec2 and Color
    // work too.
    return from + (to - from) * share;
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = Distance(from, to);
    // Returns `to` itself once it is in reach, so a repeated move arrives exactly and never
    // overshoots. A negative maxDistance moves away, and the zero test then keeps equal points
    // from dividing by zero.
    return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

/// Halves round to even.
inline int RoundToInt(float value) {
    // lrint follows the current rounding mode; the default takes 2.5 to 2 and 3.5 to 4.
    return static_cast<int>(std::lrint(value));
}

inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

inline int FloorToInt(float value) {
    // A bare cast would cut towards zero: -0.5 has to give -1, not 0.
    return static_cast<int>(std::floor(value));
}

// The methods expect `min` to be no greater than `max` on either axis. A default Rect is the
// single point zero, not an empty set.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr bool Overlaps(const Rect& other) const {
        // Strict, unlike Contains: rectangles that only share an edge do not overlap, though both
        // contain the points on it.
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    /// Grown just enough to hold the point.
    constexpr Rect Including(Vec2 point) const {
        // To bound a set of points, start from a Rect at the first one, since a default Rect would
        // pull zero in.
        return {{std::min(min.x, point.x), std::min(min.y, point.y)},
                {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Takes points from one space to another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        // The y axis is the x axis turned by a further 90 degrees, each with its own scale. A turn
        // of 90 with scale (2, 3) gives the axes (0, 2) and (-3, 0).
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    // Compares exactly, so a transform that is off by a rounding error does not count.
    constexpr bool IsIdentity() const { return xAxis == Vec2{1, 0} && yAxis == Vec2{0, 1} && origin == Vec2{}; }
    // Leaves out the origin, as offsets and sizes need; places go through Point.
    constexpr Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        // The axes are offsets and the origin is a place, so only the origin is moved. Swapping
        // the factors gives another transform in general.
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    /// A space scaled to nothing has no inverse: every point then goes to zero.
    constexpr Affine Inverse() const {
        // The signed factor by which areas grow; it is negative for a mirrored space, which still
        // has an inverse.
        const float determinant = Cross(xAxis, yAxis);
        if (determinant == 0)
            return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Needs the inverted axes, so it comes after them. With scale 2 and origin (6, 0), the
        // axes shrink to 0.5 and the origin becomes (-3, 0), which takes (6, 0) back to zero.
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

} // namespace kestrun
