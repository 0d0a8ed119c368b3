#pragma once

#include "engine/scene/Component.h"

#include <ranges>

namespace kestrun {

/// Gives `count` active cells under `parent`. Those of earlier calls are used again, and any left over are hidden.
/// Cells are copies of `prototype`, which is hidden and never one of them.
std::vector<Ref<Node>> MakeCells(Ref<Node> parent, Node& prototype, std::size_t count);
/// The same with instances of a template.
std::vector<Ref<Node>> MakeCells(Ref<Node> parent, std::string_view templatePath, std::size_t count);

namespace detail {

template <class Cell>
Node& NodeOf(Cell& cell) {
    if constexpr (std::is_same_v<Cell, Node>)
        return cell;
    else
        return cell.GetNode();
}

template <class Cell, class Items, class Show>
std::vector<Ref<Cell>> ShowItems(const std::vector<Ref<Node>>& nodes, Items&& items, Show& show) {
    std::vector<Ref<Cell>> cells;
    for (auto&& item : items) {
        const int index = static_cast<int>(cells.size());
        if constexpr (std::is_same_v<Cell, Node>)
            cells.push_back(nodes[index]);
        else
            cells.push_back(nodes[index]->template Get<Cell>());
        if constexpr (std::is_invocable_v<Show&, Cell&, decltype(item)>)
            std::invoke(show, *cells.back(), item);
        else
            std::invoke(show, *cells.back(), item, index);
    }
    return cells;
}

} // namespace detail

/// Shows one cell for each item, in order, and gives the cells. `Cell` is a component class or `Node`; `show` takes the
/// cell, the item and, if it likes, the index, or is a method of the cell. Cells are reused, so `show` sets everything
/// that can differ, and replaces listeners (`Signal::Set`) instead of adding to them.
///
///     FillCells(list, rewardCell, rewards, &RewardCell::Show);
template <class Cell, class Items, class Show>
std::vector<Ref<Cell>> FillCells(Ref<Node> parent, Ref<Cell> prototype, Items&& items, Show show) {
    return detail::ShowItems<Cell>(MakeCells(parent, detail::NodeOf(*prototype), std::ranges::distance(items)), items,
                                   show);
}

/// Puts the cells beside the prototype.
template <class Cell, class Items, class Show>
std::vector<Ref<Cell>> FillCells(Ref<Cell> prototype, Items&& items, Show show) {
    return FillCells(detail::NodeOf(*prototype).Parent(), prototype, items, std::move(show));
}

/// Makes the cells from a template: `FillCells<RewardCell>(list, "Pieces/RewardCell", rewards, &RewardCell::Show)`.
template <class Cell, class Items, class Show>
std::vector<Ref<Cell>> FillCells(Ref<Node> parent, std::string_view templatePath, Items&& items, Show show) {
    return detail::ShowItems<Cell>(MakeCells(parent, templatePath, std::ranges::distance(items)), items, show);
}

} // namespace kestrun
