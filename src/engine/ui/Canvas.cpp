/*
 * Draws a tree of nodes and finds the node under a point, with two recursive walks that mirror
 * each other. Drawing takes a node before its children and the children in order, so what comes
 * later lies on top; the hit test asks the children backwards and before their parent, so its
 * first hit is the uppermost. Both pass over inactive and doomed children. A canvas is added to
 * the `UserInterface` when it is enabled and removed when it is disabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UserInterface.h"

#include <stdexcept>

namespace kestrun {
namespace {

constexpr float pressedScale = 0.95f;
constexpr float pressedDrop = 3;
/// What answers the pointer does so over at least this width and height.
constexpr float smallestTarget = 72;

bool IsShown(const Node& node) {
    return node.IsActiveSelf() && !node.IsDoomed();
}

// The scope spans the children too, so a widget's fade, grey, press and clip reach everything
// below it. An alpha of 0 therefore skips the whole subtree.
void DrawTree(const Node& node, DrawList& list) {
    const DrawList::Scope scope(list);
    if (const Widget* widget = node.TryGet<Widget>()) {
        if (widget->alpha <= 0)
            return;
        list.Fade(widget->alpha);
        if (widget->grey || widget->looksDisabled)
            list.GreyOut();
        if (widget->looksPressed) {
            // Scaling alone would pull the widget towards the origin. With the centre at 100, the
            // shift of 100 * 0.05 = 5 brings the scaled 95 back to 100; then the drop is taken
            // off.
            const Vec2 shift = widget->CanvasRect().Centre() * (1 - pressedScale) - Vec2{0, pressedDrop};
            list.SetSpace(Affine::From(shift, 0, {pressedScale, pressedScale}));
        }
        for (const Ref<Graphic>& graphic : widget->Graphics()) {
            if (graphic && graphic->IsEnabled())
                graphic->Draw(list);
        }
        // Set after the widget's own graphics, so it cuts only the drawables and children that
        // follow.
        if (widget->clip)
            list.Clip(widget->CanvasRect());
    }
    for (const auto& component : node.Components()) {
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()); drawable && drawable->IsRunning())
            drawable->Draw(list);
    }
    for (const Node* child : node.Children()) {
        if (IsShown(*child))
            DrawTree(*child, list);
    }
}

// Compares in the widget's own space, so rotation and scale count. A transform flattened to no
// area has no inverse and covers nothing. With `smallest` 72, a 40 by 100 widget is tested as 72
// by 100 around its centre.
bool Covers(const Widget& widget, Vec2 point, float smallest = 0) {
    const Affine& place = widget.GetNode().World();
    const Rect area = widget.LocalRect();
    const Vec2 size{std::max(area.Size().x, smallest), std::max(area.Size().y, smallest)};
    return Cross(place.xAxis, place.yAxis) != 0 &&
           Rect::Around(area.Centre(), size).Contains(place.Inverse().Point(point));
}

// A widget that is not touchable takes its whole subtree out of the test, and a clipping one does
// so for points outside it. Alpha plays no part.
Node* HitTree(Node& node, Vec2 point) {
    const Widget* widget = node.TryGet<Widget>();
    if (widget && (!widget->touchable || (widget->clip && !Covers(*widget, point))))
        return nullptr;
    for (int i = node.ChildCount(); i-- > 0;) {
        if (Node* hit = IsShown(node.Child(i)) ? HitTree(node.Child(i), point) : nullptr)
            return hit;
    }
    // Asking a node for its handlers costs far more than this.
    if (!widget || !Covers(*widget, point, smallestTarget))
        return nullptr;
    // Only a node with handlers gets the enlarged target; one that merely blocks does so within
    // its true rectangle.
    const bool answers = Handles<PointerHandler>(node) || Handles<DragHandler>(node);
    return (answers || widget->blocks) && Covers(*widget, point, answers ? smallestTarget : 0) ? &node : nullptr;
}

} // namespace

REGISTER_CLASS(Canvas);

void Canvas::Bind(Binder& binder) {
    Overlay::Bind(binder);
    Placement& placement = GetNode().GetOrAdd<Widget>().placement;
    placement.width.mode = placement.height.mode = Length::Mode::Fill;
}

void Canvas::WhenEnabled() {
    // Thrown before `Add`, so a nested canvas is never registered.
    if (GetNode().Parent() && GetNode().Parent()->FindInParents<Canvas>())
        throw std::logic_error(GetNode().Path() + " is a canvas inside another");
    Overlay::WhenEnabled();
    Use<UserInterface>().Add(*this);
}

void Canvas::WhenDisabled() {
    Overlay::WhenDisabled();
    Use<UserInterface>().Remove(*this);
}

void Canvas::Draw(DrawList& list) {
    DrawTree(GetNode(), list);
}

Node* Canvas::HitTest(Vec2 point) const {
    return HitTree(GetNode(), point);
}

} // namespace kestrun
