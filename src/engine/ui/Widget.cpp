/*
 * Reads a widget's attributes and keeps its offset, size and node position consistent between
 * layouts. `placed` is where the node belongs and the node's own position is where it is; the gap
 * between them is a move made by code, which SetNudge keeps and SetAnchoredPosition discards.
 * Sizes set by code become fixed lengths that count at once and in later layouts.
 */
#include "engine/ui/Widget.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace kestrun {

REGISTER_CLASS(Widget);
REGISTER_CLASS(Row);
REGISTER_CLASS(Column);
REGISTER_CLASS(Grid);

void Widget::Bind(Binder& layout) {
    placement.Read(layout);
    flow.Read(layout);
    layout.Value("at", offset);
    layout.Value("alpha", alpha);
    layout.Value("grey", grey);
    layout.Value("clip", clip);
    layout.Value("touchable", touchable);
    layout.Value("blocks", blocks);
    if (Color color; layout.Value("textColor", color))
        textColor = color;
    if (float outline = 0; layout.Value("textOutline", outline))
        textOutline = outline;

    // Only the presence of these attributes matters here, so the values read are dropped.
    std::string unused;
    if (layout.Value("image", unused) || layout.Value("tint", unused))
        GetNode().GetOrAdd<Image>();
    if (!layout.Value("text", unused))
        return;
    GetNode().GetOrAdd<Text>();
    for (const Node* child : GetNode().Children()) {
        if (const Widget* widget = child->TryGet<Widget>(); widget && !widget->placement.anchor)
            throw std::invalid_argument("the text would lie under the children: make it a <Text> among them");
    }
}

void Widget::CopyState(const Component& original) {
    // `parent`, `size` and `laidOut` are not copied: they belong to this node's own layout, and
    // Size() runs one if there has been none.
    const auto& model = static_cast<const Widget&>(original);
    placement = model.placement;
    flow = model.flow;
    alpha = model.alpha;
    grey = model.grey;
    offset = model.offset;
    nudge = model.nudge;
    placed = model.placed;
}

void Widget::SetNudge(Vec2 value) {
    // Applies the difference, not the value: going from 5 to 8 adds 3 to both `placed` and the
    // node, so the gap between them stays.
    const Vec2 change = value - std::exchange(nudge, value);
    placed += change;
    GetNode().SetPosition(GetNode().Position() + change);
}

bool Widget::IsInFlow() const {
    return !placement.anchor && parent && parent->flow.kind != Flow::Kind::Stack;
}

Vec2 Widget::AnchoredPosition() const {
    // With an offset of 10, `placed` at 50 and the node moved by code to 57, the answer is 17. In
    // a flow such a move does not last, so it is left out.
    return IsInFlow() ? offset : offset + (GetNode().Position() - placed);
}

void Widget::SetAnchoredPosition(Vec2 value) {
    // Continuing with those numbers, setting 20 moves `placed` to 60 and puts the node there. The
    // gap is gone and 20 is read back.
    placed += value - offset;
    offset = value;
    GetNode().SetPosition(placed);
}

Vec2 Widget::Size() {
    if (!laidOut)
        Rebuild();
    return size;
}

void Widget::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void Widget::SetWidth(float value) {
    // The length serves the next layout; `size` is set as well so that LocalRect is right before
    // then.
    placement.width.mode = Length::Mode::Fixed;
    size.x = placement.width.value = value;
}

void Widget::SetHeight(float value) {
    placement.height.mode = Length::Mode::Fixed;
    size.y = placement.height.value = value;
}

Rect Widget::InnerRect() const {
    const Rect outer = LocalRect();
    return {outer.min + flow.padding.low, outer.max - flow.padding.high};
}

Rect Widget::CanvasRect() const {
    return BoundsOf(GetNode().World(), LocalRect());
}

void Widget::Rebuild() {
    // Starts at the topmost node, because the ancestors' sizes and flows help decide this widget's
    // place.
    Node* root = &GetNode();
    while (root->Parent())
        root = root->Parent();
    Layout().Run(*root, &GetNode());
}

Tween& Widget::TweenAlpha(float to, float seconds) {
    return Tweens::To(
        this, [this] { return alpha; }, [this](float value) { alpha = value; }, to, seconds);
}

Tween& Widget::TweenSize(Vec2 to, float seconds) {
    // Each step goes through SetSize, so the tween also turns both lengths into fixed ones.
    return Tweens::To(
        this, [this] { return Size(); }, [this](Vec2 value) { SetSize(value); }, to, seconds);
}

Tween& Widget::TweenAnchoredPosition(Vec2 to, float seconds) {
    return Tweens::To(
        this, [this] { return AnchoredPosition(); }, [this](Vec2 value) { SetAnchoredPosition(value); }, to, seconds);
}

void UIComponent::Bind(Binder&) {
    // Kept so that GetWidget need not search the node; before Bind it falls back on the search.
    widget = &GetNode().GetOrAdd<Widget>();
}

} // namespace kestrun
