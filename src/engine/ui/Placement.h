#pragma once

#include "engine/base/Math.h"

#include <limits>
#include <optional>

namespace kestrun {

class Binder;

enum class Axis { X, Y };

constexpr float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}
constexpr float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

/// Space around or just inside a rectangle.
struct Edges {
    /// Left and bottom.
    Vec2 low;
    /// Right and top.
    Vec2 high;

    constexpr Vec2 Sum() const { return low + high; }
};

/// How a widget gets its width or its height.
struct Length {
    enum class Mode { Auto, Fixed, Fill };

    Mode mode = Mode::Auto;
    /// Canvas units when fixed; the share of a row's or column's spare room when filling.
    float value = 1;
    float least = 0;
    float most = std::numeric_limits<float>::infinity();

    constexpr float Limit(float length) const { return std::max(least, std::min(length, most)); }
};

/// What a widget asks of its parent. Points within a rectangle run from 0 to 1, y up.
struct Placement {
    void Read(const Binder& layout);

    Length& On(Axis axis) { return axis == Axis::X ? width : height; }
    const Length& On(Axis axis) const { return axis == Axis::X ? width : height; }

    Length width;
    Length height;
    /// With an anchor the widget leaves its parent's flow: this point of it lies on the same point of the parent.
    std::optional<Vec2> anchor;
    /// Overrules the parent's `align`; a negative coordinate does not.
    Vec2 alignSelf{-1, -1};
    /// Where the node's origin lies, about which it scales and turns.
    Vec2 pivot{0.5f, 0.5f};
    Edges margin;
};

/// How a widget arranges those of its children that have no anchor.
struct Flow {
    enum class Kind { Stack, Row, Column, Grid };

    void Read(const Binder& layout);

    Kind kind = Kind::Stack;
    Edges padding;
    Vec2 gap;
    Vec2 align{0.5f, 0.5f};
    /// Children of automatic size fill a row's height, a column's width, or all of a stack.
    bool stretch = false;
    /// A row's or column's spare room goes between the children.
    bool spread = false;

    /// 0 is as many as fit.
    int columns = 0;
    /// 0 is that of the largest child.
    Vec2 cell;
    /// A grid's last row is centred when it is not full.
    bool centerRows = false;

    /// Along these axes the children may be of any length.
    bool scrollsX = false;
    bool scrollsY = false;
};

} // namespace kestrun
