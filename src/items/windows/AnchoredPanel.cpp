/*
 * Places a panel relative to a tapped node and keeps it inside its window. Both entry points call
 * `ScreenOf` first, because its layout pass must come before the panel's size is read.
 */
#include "items/windows/AnchoredPanel.h"

#include "engine/ui/Widget.h"

namespace kestrun {
namespace {

/// Lays the window out first, since the panel's texts have only just been set.
Rect ScreenOf(const Widget& panel) {
    Widget& window = panel.GetNode().Parent()->Get<Widget>();
    window.Rebuild();
    return window.CanvasRect();
}

// A node without a widget counts as an empty rectangle at its position.
Rect BoundsOf(const Node& anchor) {
    const Widget* widget = anchor.TryGet<Widget>();
    return widget ? widget->CanvasRect() : Rect::Around(anchor.WorldPosition(), {});
}

void PlaceWithin(Rect screen, Widget& panel, Vec2 centre) {
    // Half the free space is how far the panel's centre may move from the middle: a screen of 1080
    // and a panel of 600 leave 240, so an offset of 400 becomes 240. A panel larger than the
    // screen stays centred, which also spares `std::clamp` reversed bounds.
    const Vec2 room = (screen.Size() - panel.Size()) / 2;
    const Vec2 offset = centre - screen.Centre();
    const auto limit = [](float value, float reach) { return reach > 0 ? std::clamp(value, -reach, reach) : 0; };
    panel.SetAnchoredPosition({limit(offset.x, room.x), limit(offset.y, room.y)});
}

} // namespace

void PlaceBelow(Widget& panel, const Node& anchor) {
    const Rect screen = ScreenOf(panel);
    const Rect bounds = BoundsOf(anchor);
    // Half the panel's height below the anchor's lower edge makes the two edges meet: an edge at
    // 300 and a height of 200 put the centre at 200.
    PlaceWithin(screen, panel, {bounds.Centre().x, bounds.min.y - panel.Size().y / 2});
}

void PlaceLevelWith(Widget& panel, const Node& anchor) {
    const Rect screen = ScreenOf(panel);
    PlaceWithin(screen, panel, {screen.Centre().x, BoundsOf(anchor).Centre().y});
}

} // namespace kestrun
