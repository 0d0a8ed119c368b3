/*
 * Rebuilds the debug grid on request. RefreshMap sizes it from `map_Root`, lays out one cell for
 * each whole step of 40 units, and asks IsBlocked about each cell's point to choose its colour.
 */
#include "fight/map/UIAstarMap.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace kestrun {

namespace {

/// In canvas units.
constexpr float cellSize = 40;
constexpr Color blockedColor{1, 0, 0, 1};

} // namespace

REGISTER_CLASS(UIAstarMap);

void UIAstarMap::Bind(Binder& layout) {
    UIComponent::Bind(layout);
    layout.Field("obj_Root", obj_Root);
    layout.Field("map_Root", map_Root);
    layout.Field("MapNode", MapNode);
}

void UIAstarMap::RefreshMap() {
    GetWidget().Rebuild();
    const Vec2 size = map_Root->Size();
    const int columns = FloorToInt(size.x / cellSize), rows = FloorToInt(size.y / cellSize);
    FillCells(map_Root->GetNode(), MapNode, std::views::iota(0, columns * rows), [&](Image& cell, int index) {
        // The index runs along a column first. With 10 columns and 5 rows, on a 400 by 200 widget,
        // index 7 is column 1, row 2, whose point is (-160, -20) from the middle.
        const int column = index / rows, row = index % rows;
        const Vec2 point = Vec2{static_cast<float>(column), static_cast<float>(row)} * cellSize - size / 2;
        cell.GetNode().name = fmt::format("{}_{}", column, row);
        cell.GetWidget().SetSize({cellSize, cellSize});
        cell.GetWidget().SetAnchoredPosition(point);
        cell.SetColor(IsBlocked(point) ? blockedColor : MapNode->GetColor());
    });
}

bool UIAstarMap::IsBlocked(Vec2 point) const {
    return std::ranges::any_of(obj_Root->Children(), [point](const auto& child) {
        const Widget& obstacle = child->template Get<Widget>();
        // `LocalRect` is relative to the obstacle, so its position is subtracted first.
        return obstacle.LocalRect().Contains(point - obstacle.AnchoredPosition());
    });
}

} // namespace kestrun
