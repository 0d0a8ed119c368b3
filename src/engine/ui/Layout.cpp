/*
 * Sizes and places a tree of widgets. `Run` flattens the tree into a list of boxes in which
 * parents stand before their children. For each axis it then measures backwards, so that demands
 * rise from the children, and arranges forwards, so that lengths are handed down from the parents;
 * `Place` finally moves the nodes. X must be finished before Y, because a graphic's height can
 * depend on the widget's width and a grid's rows on its number of columns.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Output.h"

#include <ranges>

namespace kestrun {
namespace {

/// Enough halvings to find a length to a hundredth of a unit.
constexpr int searchSteps = 20;

bool RunsAlong(const Flow& flow, Axis axis) {
    return flow.kind == (axis == Axis::X ? Flow::Kind::Row : Flow::Kind::Column);
}

bool Scrolls(const Flow& flow, Axis axis) {
    return axis == Axis::X ? flow.scrollsX : flow.scrollsY;
}

/// The widget's share of spare room; 0 if it does not fill.
float Growth(const Widget& widget, Axis axis) {
    const Length& length = widget.placement.On(axis);
    return length.mode == Length::Mode::Fill ? length.value : 0;
}

float Margins(const Widget& widget, Axis axis) {
    return Along(widget.placement.margin.Sum(), axis);
}

// A negative `alignSelf` leaves the choice to the parent's flow.
float Alignment(const Widget& child, const Flow& flow, Axis axis) {
    const float own = Along(child.placement.alignSelf, axis);
    return own >= 0 ? own : Along(flow.align, axis);
}

/// The length of `count` things of one length with gaps between them.
float RunLength(int count, float each, float gap) {
    // Three things of 10 with gaps of 5 take 3 * 15 - 5 = 40. None take 0 rather than a negative
    // gap.
    return count > 0 ? static_cast<float>(count) * (each + gap) - gap : 0;
}

} // namespace

void Layout::Run(Node& root, const Node* wanted) {
    boxes.clear();
    Gather(root, nullptr, wanted);
    const std::size_t outermost = boxes.size();
    // The list grows while it is walked, so boxes are reached by index, not by a reference kept
    // across `Gather`. Children of one widget end up side by side: for A with B and C, and D in B,
    // the list is A B C D, and A's children start at 1, B's at 3.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Widget* widget = boxes[i].widget;
        const std::size_t first = boxes.size();
        for (Node* child : widget->GetNode().Children())
            Gather(*child, widget, wanted);
        boxes[i].firstChild = first;
        boxes[i].childCount = boxes.size() - first;
    }

    const Vec2 canvas = Use<Output>().CanvasSize();
    for (const Axis axis : {Axis::X, Axis::Y}) {
        for (std::size_t i = boxes.size(); i-- > 0;)
            Measure(boxes[i], axis);
        // The outermost boxes have no parent to arrange them, so they are fitted into the canvas,
        // in the middle unless anchored.
        for (Box& box : std::span(boxes).first(outermost))
            Fit(box, axis, 0, Along(canvas, axis), Along(box.widget->placement.anchor.value_or(Vec2{0.5f, 0.5f}), axis),
                false);
        for (Box& box : boxes)
            Arrange(box, axis);
    }
    for (const Box& box : boxes)
        Place(box);
}

void Layout::Gather(Node& node, Widget* parent, const Node* wanted) {
    // A hidden or doomed node drops out with all below it, unless `wanted` lies within it.
    if ((!node.IsActiveSelf() || node.IsDoomed()) && !(wanted && wanted->IsWithin(node)))
        return;
    if (Widget* widget = node.TryGet<Widget>()) {
        widget->parent = parent;
        // A widget with an anchor stays out of its parent's flow. Its children are not gathered
        // here but when `Run` reaches its box.
        boxes.push_back({widget, !widget->placement.anchor});
        return;
    }
    // A node without a widget takes no room; the widgets below it count as children of the nearest
    // widget above.
    for (Node* child : node.Children())
        Gather(*child, parent, wanted);
}

void Layout::Measure(Box& box, Axis axis) {
    const Widget& widget = *box.widget;
    const Length& length = widget.placement.On(axis);
    Demand demand{length.value, length.value};
    if (length.mode != Length::Mode::Fixed) {
        const float padding = Along(widget.flow.padding.Sum(), axis);
        const Demand inner = MeasureFlow(box, axis);
        // What scrolls can make do with nothing but its padding, since the rest can be scrolled
        // to.
        demand = {inner.wanted + padding, (Scrolls(widget.flow, axis) ? 0 : inner.least) + padding};
        for (const Ref<Graphic>& graphic : widget.graphics) {
            const Demand own = graphic ? graphic->Measure(axis, widget.size.x) : Demand{};
            // Graphics lie behind the content, so the larger demand counts, not the sum: content
            // of 100 with padding of 20 and a picture of 90 want 120.
            demand = {std::max(demand.wanted, own.wanted), std::max(demand.least, own.least)};
        }
        demand = {length.Limit(demand.wanted), length.Limit(demand.least)};
    }
    // From here on a box's lengths include its margins, until `Put` takes them off.
    box.demand = {demand.wanted + Margins(widget, axis), demand.least + Margins(widget, axis)};
}

Demand Layout::MeasureFlow(Box& box, Axis axis) {
    const Flow& flow = box.widget->flow;
    Demand largest;
    Demand sum;
    float growth = 0;
    float wantedPerGrowth = 0;
    int count = 0;
    for (const Box& child : ChildrenOf(box) | std::views::filter(&Box::flows)) {
        ++count;
        largest = {std::max(largest.wanted, child.demand.wanted), std::max(largest.least, child.demand.least)};
        sum.least += child.demand.least;
        if (const float own = Growth(*child.widget, axis); own > 0) {
            growth += own;
            // Children that fill keep their proportions, so the neediest sets the scale. Weights 1
            // and 2 that want 50 and 60 need 50 and 30 per weight; at 50 they get 50 and 100, and
            // the line asks for 150.
            wantedPerGrowth = std::max(wantedPerGrowth, child.demand.wanted / own);
        } else {
            sum.wanted += child.demand.wanted;
        }
    }

    const float gap = Along(flow.gap, axis);
    if (RunsAlong(flow, axis)) {
        const float gaps = RunLength(count, 0, gap);
        return {sum.wanted + growth * wantedPerGrowth + gaps, sum.least + gaps};
    }
    if (flow.kind != Flow::Kind::Grid)
        return largest;
    if (const float cell = Along(flow.cell, axis); cell > 0)
        largest = {cell, cell};
    // Without a set number of columns, a grid would like everything in one row but can do with a
    // single column.
    if (axis == Axis::X)
        return {RunLength(flow.columns > 0 ? flow.columns : count, largest.wanted, gap),
                RunLength(std::max(flow.columns, 1), largest.least, gap)};
    // Rounds up: 7 children in 3 columns need 3 rows. The number of columns was settled when X was
    // arranged.
    const int rows = (count + box.columns - 1) / box.columns;
    return {RunLength(rows, largest.wanted, gap), RunLength(rows, largest.wanted, gap)};
}

// Needs the size of this box along the axis, which its parent's turn has already set. Anchored
// children are placed against the whole rectangle, the others inside the padding.
void Layout::Arrange(Box& box, Axis axis) {
    const Widget& widget = *box.widget;
    const Flow& flow = widget.flow;
    const Rect outer = widget.LocalRect();
    const Rect inner = widget.InnerRect();
    const float start = Along(inner.min, axis);
    const float room = Along(inner.Size(), axis);

    if (RunsAlong(flow, axis))
        ArrangeLine(box, axis, start, room);
    else if (flow.kind == Flow::Kind::Grid)
        ArrangeGrid(box, axis, start, room);

    for (Box& child : ChildrenOf(box)) {
        if (const auto& anchor = child.widget->placement.anchor) {
            // A parent without a size is a mere point to hang things on, and squeezes nothing.
            const float length = Along(widget.size, axis) > 0 ? Along(widget.size, axis) : child.demand.wanted;
            // Under a parent of size 0, a child that wants 80 with an anchor of 0.5 is shifted by
            // -40 and so lies centred on the point.
            const float shift = (Along(widget.size, axis) - length) * Along(*anchor, axis);
            Fit(child, axis, Along(outer.min, axis) + shift, length, Along(*anchor, axis), false);
        } else if (Scrolls(flow, axis) && child.demand.wanted > room) {
            // Content longer than the view keeps its length and starts at the left or the top. As
            // Y points up, 500 in a room of 300 starts at -200, which makes the top edges meet.
            Put(child, axis, axis == Axis::X ? start : start + room - child.demand.wanted, child.demand.wanted);
        } else if (!RunsAlong(flow, axis) && flow.kind != Flow::Kind::Grid) {
            const bool liesAcrossScroll = !Scrolls(flow, axis) && (flow.scrollsX || flow.scrollsY);
            Fit(child, axis, start, room, Alignment(*child.widget, flow, axis), flow.stretch || liesAcrossScroll);
        }
    }
}

void Layout::ArrangeLine(const Box& box, Axis axis, float start, float room) {
    const Flow& flow = box.widget->flow;
    auto children = ChildrenOf(box) | std::views::filter(&Box::flows);
    const int count = static_cast<int>(std::ranges::distance(children));
    float gap = Along(flow.gap, axis);
    float spare = room - RunLength(count, 0, gap);
    Share(ChildrenOf(box), axis, spare);
    for (const Box& child : children)
        spare -= child.share;
    // Spreading uses up the spare room: three children of 60 with gaps of 10 in 300 leave 100, so
    // both gaps become 60.
    if (flow.spread && count > 1 && spare > 0)
        gap += std::exchange(spare, 0) / static_cast<float>(count - 1);

    // Rows run rightwards and columns downwards.
    float passed = spare * (axis == Axis::X ? flow.align.x : 1 - flow.align.y);
    for (Box& child : children) {
        Put(child, axis, axis == Axis::X ? start + passed : start + room - passed - child.share, child.share);
        passed += child.share + gap;
    }
}

// One level is raised or lowered until the children just fill the room. Those that fill follow it in proportion. When
// there is too little even with them at their least, the others are capped instead, so that the longest gives way
// first.
void Layout::Share(std::span<Box> children, Axis axis, float room) {
    constexpr float uncapped = std::numeric_limits<float>::infinity();
    bool anyFills = false;
    // Tries one level and one cap, stores the resulting shares and returns their total. A child's
    // least length wins over both the cap and its own maximum.
    const auto hand = [&](float level, float cap) {
        float total = 0;
        for (Box& child : children | std::views::filter(&Box::flows)) {
            const float growth = Growth(*child.widget, axis);
            const float most = child.widget->placement.On(axis).most + Margins(*child.widget, axis);
            const float share = growth > 0 ? std::min(level * growth, most) : std::min(child.demand.wanted, cap);
            total += child.share = std::max(share, child.demand.least);
            anyFills = anyFills || growth > 0;
        }
        return total;
    };
    // The total with filling children at their least. This call also finds out whether there are
    // any.
    const float bare = hand(0, uncapped);
    const bool squeezes = bare > room + 0.01f;
    if (!squeezes && !anyFills)
        return;

    float low = 0;
    float high = std::max(room, 0.f);
    for (const Box& child : children) {
        // A weight below 1 needs a level above the room: to fill 100 with a weight of 0.5 takes
        // 200.
        if (const float growth = Growth(*child.widget, axis); growth > 0 && !squeezes)
            high = std::max(high, room / growth);
    }
    // The total never falls as the level or cap rises, so halving finds the point where it meets
    // the room. Children that want 200, 100 and 50 in a room of 250 end at a cap of 100.
    for (int step = 0; step < searchSteps; ++step) {
        const float middle = (low + high) / 2;
        ((squeezes ? hand(0, middle) : hand(middle, uncapped)) > room ? high : low) = middle;
    }
    // The shares still hold the last value tried, so they are set once more for the one found.
    squeezes ? hand(0, high) : hand(high, uncapped);
}

void Layout::ArrangeGrid(Box& box, Axis axis, float start, float room) {
    const Flow& flow = box.widget->flow;
    auto children = ChildrenOf(box) | std::views::filter(&Box::flows);
    const int count = static_cast<int>(std::ranges::distance(children));
    const float gap = Along(flow.gap, axis);
    const bool isGiven = Along(flow.cell, axis) > 0;
    float cell = Along(flow.cell, axis);
    bool anyFills = false;
    for (const Box& child : children) {
        cell = isGiven ? cell : std::max(cell, child.demand.wanted);
        anyFills = anyFills || Growth(*child.widget, axis) > 0;
    }
    if (axis == Axis::X) {
        // In a room of 320, cells of 100 with gaps of 10 give 330 / 110 = 3 columns. The hundredth
        // keeps rounding from losing the last one, and the minimum of 1 keeps the divisions by
        // `columns` valid.
        box.columns =
            flow.columns > 0 ? flow.columns : std::max(FloorToInt((room + gap + 0.01f) / std::max(cell + gap, 1.f)), 1);
        const float even = (room + gap) / static_cast<float>(box.columns) - gap;
        // Cells that are not given a width shrink to an even share of the room, but grow to it
        // only if a child fills.
        cell = isGiven ? cell : anyFills ? even : std::min(cell, even);
    }

    int index = 0;
    for (Box& child : children) {
        const int row = index / box.columns;
        const int column = index++ % box.columns;
        const int rows = (count + box.columns - 1) / box.columns;
        // With `centerRows`, an incomplete last row is aligned by its own length instead of that
        // of a full one.
        const int inRow = flow.centerRows ? std::min(box.columns, count - row * box.columns) : box.columns;
        const float block = RunLength(axis == Axis::X ? inRow : rows, cell, gap);
        // The first row is the top one, so it has all the other rows before it on the upward axis.
        const float before = static_cast<float>(axis == Axis::X ? column : rows - 1 - row) * (cell + gap);
        Fit(child, axis, start + (room - block) * Along(flow.align, axis) + before, cell, 0.5f, true);
    }
}

void Layout::Fit(Box& box, Axis axis, float start, float room, float align, bool stretch) {
    const Length& rule = box.widget->placement.On(axis);
    const float margins = Margins(*box.widget, axis);
    // The least length wins over the room: wanting 200 but at least 120 in a room of 100 gives
    // 120, and when centred it sticks out by 10 on either side.
    float length = std::max(std::min(box.demand.wanted, room), box.demand.least);
    if (rule.mode == Length::Mode::Fill || (stretch && rule.mode == Length::Mode::Auto))
        length = rule.Limit(room - margins) + margins;
    Put(box, axis, start + (room - length) * align, length);
}

void Layout::Put(Box& box, Axis axis, float start, float length) {
    Widget& widget = *box.widget;
    // A length of 100 with margins of 10 and 20 leaves a size of 70, with the corner 10 past the
    // start. Margins larger than the length give 0.
    Along(widget.size, axis) = std::max(length - Margins(widget, axis), 0.f);
    Along(box.corner, axis) = start + Along(widget.placement.margin.low, axis);
}

void Layout::Place(const Box& box) {
    Widget& widget = *box.widget;
    Node& node = widget.GetNode();
    const Vec2 home = box.corner + widget.size * widget.placement.pivot + widget.nudge;
    // A node that is not where the last run put it was moved by something else, and outside a flow
    // that distance is kept. Moved from 100 to 130, it has an offset of 30, so when its home
    // becomes 200 it goes to 230. In a flow, the node is put back in its place.
    if (node.Position() != widget.placed && !widget.IsInFlow())
        widget.offset = node.Position() - home;
    widget.placed = home + widget.offset;
    widget.laidOut = true;
    if (node.Position() != widget.placed)
        node.SetPosition(widget.placed);
}

} // namespace kestrun
