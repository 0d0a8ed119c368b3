#pragma once

#include "engine/animation/Nudgeable.h"
#include "engine/base/Color.h"
#include "engine/render/Fadable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace kestrun {

class Graphic;
class Tween;

/// The rectangle of a node of the user interface, in canvas units with y up. Visible widgets are laid out every frame
/// before drawing, so code changes a text, a size or an active flag and the rest follows. The layout sets the node's
/// position; if code moves the node instead, it stays where it was put, except in the flow of a row, column or grid.
///
/// docs/layouts.md lists the attributes of this and every other component of the user interface.
class Widget : public Component, public Fadable, public Nudgeable {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;
    void SetAlpha(float value) override { alpha = value; }
    void SetNudge(Vec2 value) override;

    /// How far the widget is moved from where its anchor or its parent's flow puts it: the layout's `at`.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    /// As of the last layout; a widget that has had none gets one first.
    Vec2 Size();
    void SetSize(Vec2 value);
    void SetWidth(float value);
    void SetHeight(float value);
    /// In the node's own space, as of the last layout.
    Rect LocalRect() const { return {-size * placement.pivot, size - size * placement.pivot}; }
    /// `LocalRect` without the padding.
    Rect InnerRect() const;
    /// The box around it on the canvas.
    Rect CanvasRect() const;
    /// Lays out at once, even while hidden, for code that reads sizes or positions right after a change.
    void Rebuild();

    /// The widget that held this one in the last layout, or null.
    Widget* Parent() const { return parent.Get(); }
    /// Back to front.
    const std::vector<Ref<Graphic>>& Graphics() const { return graphics; }

    // The widget owns these tweens.
    Tween& TweenAlpha(float to, float seconds);
    Tween& TweenSize(Vec2 to, float seconds);
    Tween& TweenAnchoredPosition(Vec2 to, float seconds);

    Placement placement;
    Flow flow;

    // These apply to the widget and to all below it.
    float alpha = 1;
    /// Greys the pictures.
    bool grey = false;
    /// Cuts off what reaches beyond the rectangle.
    bool clip = false;
    /// When false, the pointer passes through.
    bool touchable = true;
    /// For texts that set none of their own, so that the same cell reads on slate and on cream.
    std::optional<Color> textColor;
    std::optional<float> textOutline;

    /// Keeps the pointer from what lies behind, though nothing here answers it.
    bool blocks = false;

    // A button's looks, which leave the node's placement and `grey` alone.
    bool looksPressed = false;
    bool looksDisabled = false;

private:
    friend class Graphic;
    friend class Layout;

    bool IsInFlow() const;

    std::vector<Ref<Graphic>> graphics;
    Ref<Widget> parent;
    Vec2 size;
    Vec2 offset;
    /// What a clip adds to `offset`.
    Vec2 nudge;
    /// The position that the layout last gave the node; any other was set by code.
    Vec2 placed;
    bool laidOut = false;
};

/// Puts its children side by side.
class Row final : public Widget {
public:
    Row() { flow.kind = Flow::Kind::Row; }
};

/// Puts its children one below another.
class Column final : public Widget {
public:
    Column() {
        flow.kind = Flow::Kind::Column;
        flow.align.y = 1;
    }
};

/// Puts its children in cells of one size, row by row.
class Grid final : public Widget {
public:
    Grid() {
        flow.kind = Flow::Kind::Grid;
        flow.align.y = 1;
    }
};

/// A component that needs a rectangle: it gives its node a `Widget` if there is none. A subclass that overrides `Bind`
/// calls this class's first.
class UIComponent : public Component {
public:
    void Bind(Binder& layout) override;

    Widget& GetWidget() const { return widget ? *widget : GetNode().GetOrAdd<Widget>(); }

private:
    Widget* widget = nullptr;
};

} // namespace kestrun
