#pragma once

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

namespace kestrun {

/// A ribbon along the way that its node has lately come, narrowing and fading towards its tail. Turning inactive clears
/// it.
///
/// Attributes: `time` (the seconds that it lasts), `width` and `endWidth` (in the units of the node), `color`,
/// `endColor` (by default `color`, unseen), `picture` (stretched along it, head to the right), `additive`, and those of
/// `Drawable`.
class Trail final : public Drawable {
public:
    void Bind(Binder& layout) override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;

    /// For a node that has jumped, which must leave no streak.
    void Clear() { points.clear(); }
    /// Clears the trails on and below a node.
    static void ClearAll(Node& root);

private:
    struct Point {
        /// In the world.
        Vec2 position;
        float age;
    };

    void WhenDisabled() override;
    void EachFrameLate() override;

    /// Oldest first.
    std::vector<Point> points;
    Picture picture;
    Color color;
    Color endColor;
    float lifetime = 0.25f;
    float width = 0.2f;
    float endWidth = 0;
    bool additive = false;
};

} // namespace kestrun
