#pragma once

#include "engine/ui/Widget.h"

namespace kestrun {

class DrawList;

/// The length that something would like along an axis, and the least that it can do with.
struct Demand {
    float wanted = 0;
    float least = 0;
};

/// What is drawn in a widget's rectangle, under the widget's children. A disabled graphic keeps its room.
class Graphic : public UIComponent {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;

    Color GetColor() const { return color.value_or(DefaultColor()); }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float value) { color = GetColor().WithAlpha(value); }
    /// The graphic owns the tween.
    Tween& TweenAlpha(float to, float seconds);

    /// For the whole widget, padding included. `width` is the widget's, known by the time that its height is measured.
    virtual Demand Measure(Axis axis, float width) = 0;
    virtual void Draw(DrawList& list) = 0;

protected:
    virtual Color DefaultColor() const { return {}; }
    /// Orders the graphics of one node: the lowest is drawn first.
    virtual int Depth() const = 0;

    std::optional<Color> color;
};

} // namespace kestrun
