/*
 * Works out where the line from the camera to a chest crosses the screen's edge, then moves and
 * turns the arrow to match.
 */
#include "fight/pickups/SpecialBoxTipsItem.h"

#include "engine/scene/Binder.h"

namespace kestrun {

namespace {

/// The height of the head-up display, in units.
constexpr float topMargin = 2;

} // namespace

REGISTER_CLASS(SpecialBoxTipsItem);

std::optional<Vec2> SpecialBoxTipsItem::EdgePoint(Vec2 camera, Vec2 chest, Vec2 halfScreen) {
    const Vec2 way = chest - camera;
    const float top = halfScreen.y - topMargin;
    // With a half screen of 5 by 10 and a chest 10 right and 8 up, y becomes 8 * 5 / 10 = 4.
    if (std::abs(way.x) > halfScreen.x) {
        const float y = way.y * halfScreen.x / std::abs(way.x);
        return camera + Vec2{std::copysign(halfScreen.x, way.x), std::clamp(y, -halfScreen.y, top)};
    }
    // Reached only when x fits on the screen, and shortening the way keeps it there, so x needs no
    // clamp.
    if (std::abs(way.y) > halfScreen.y)
        return camera + Vec2{way.x * halfScreen.y / std::abs(way.y), way.y > 0 ? top : -halfScreen.y};
    return std::nullopt;
}

void SpecialBoxTipsItem::Bind(Binder& layout) {
    layout.Field("directNode", directNode);
    layout.Field("badge", badge);
}

bool SpecialBoxTipsItem::updateDirection(Vec2 camera, Vec2 chest, Vec2 halfScreen) {
    const std::optional<Vec2> point = EdgePoint(camera, chest, halfScreen);
    if (!point)
        return false;
    GetNode().SetPosition(*point);
    directNode->SetRotation((camera - chest).Angle());
    badge->SetWorldRotation(0);
    return true;
}

} // namespace kestrun
