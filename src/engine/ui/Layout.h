#pragma once

#include "engine/ui/Graphic.h"

#include <span>

namespace kestrun {

/// Works out the rectangles of the active widgets of a tree. Widths are settled first and heights after them, since a
/// text's height depends on its width; for each, demands are gathered upwards and room is handed downwards. A node
/// without a widget is looked through. Keep the object between runs to keep its buffer.
class Layout {
public:
    /// The outermost widgets lie on the canvas. `wanted` is laid out even if it is inactive.
    void Run(Node& root, const Node* wanted = nullptr);

private:
    /// A widget during a run. Demands include the margin.
    struct Box {
        Widget* widget = nullptr;
        bool flows = false;
        std::size_t firstChild = 0;
        std::size_t childCount = 0;
        Demand demand{};
        /// The length along the axis in hand that a row or column gives it, with the margin.
        float share = 0;
        /// Of the bottom left corner, in the parent's space.
        Vec2 corner{};
        int columns = 1;
    };

    void Gather(Node& node, Widget* parent, const Node* wanted);
    std::span<Box> ChildrenOf(const Box& box) { return {boxes.data() + box.firstChild, box.childCount}; }

    void Measure(Box& box, Axis axis);
    Demand MeasureFlow(Box& box, Axis axis);
    void Arrange(Box& box, Axis axis);
    void ArrangeLine(const Box& box, Axis axis, float start, float room);
    void ArrangeGrid(Box& box, Axis axis, float start, float room);
    static void Share(std::span<Box> children, Axis axis, float room);
    static void Fit(Box& box, Axis axis, float start, float room, float align, bool stretch);
    static void Put(Box& box, Axis axis, float start, float length);
    static void Place(const Box& box);

    /// Parents before their children, and the children of one parent side by side.
    std::vector<Box> boxes;
};

} // namespace kestrun
