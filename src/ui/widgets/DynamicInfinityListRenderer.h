#pragma once

#include "engine/ui/Widget.h"

#include <optional>
#include <ranges>

namespace kestrun {

class ScrollView;

/// Marks a pooled cell of a recycled list. The list adds it to a cell that has none, so a cell's class need not derive
/// from it.
class DynamicInfinityItem : public Component {
public:
    /// The place in the list of the item on show; empty while the cell is free.
    std::optional<int> Index() const { return index; }

private:
    friend class DynamicInfinityListRenderer;

    std::optional<int> index;
};

/// Shows a list of any length in a scrolling grid, with only as many cells as the view needs. It is the content of a
/// scroll view, and its one child is the prototype of its cells; see the piece `RecycledList`. Cells are drawn as they
/// come into view, late in the frame, so a cell's own handler may rebind the list.
///
///     dlRender->SetDataProvider<HeroItem>(heroes, [this](HeroItem& cell, const SharedHero& hero) { ... });
class DynamicInfinityListRenderer final : public UIComponent {
public:
    void Bind(Binder& layout) override;

    /// Keeps a copy of the items, and leaves the scroll position alone. `renderCall` takes the cell, the item and, if
    /// it likes, the index, or is a method of the cell. Cells are reused, so it sets everything that can differ.
    template <class Cell, class Items, class Render>
    void SetDataProvider(const Items& datas, Render renderCall) {
        std::vector<std::ranges::range_value_t<Items>> items(std::ranges::begin(datas), std::ranges::end(datas));
        const int size = static_cast<int>(items.size());
        SetItems(size, {this, [items = std::move(items), renderCall](Node& cell, int index) mutable {
                            if constexpr (std::is_invocable_v<Render&, Cell&, decltype(items[0])>)
                                std::invoke(renderCall, cell.Get<Cell>(), items[index]);
                            else
                                std::invoke(renderCall, cell.Get<Cell>(), items[index], index);
                        }});
    }
    /// Draws the cells in view again.
    void RefreshDataProvider();
    int Count() const { return count; }

    void ScrollToStart();
    /// Brings the item's row to the top within `delay` seconds, as far as the end of the list allows.
    void LocateRenderItemAtIndex(int index, float delay = 0);

    /// The cells that show an item.
    template <class Cell>
    std::vector<Ref<Cell>> GetItemLists() const {
        std::vector<Ref<Cell>> cells;
        for (const Ref<DynamicInfinityItem>& item : mList_items) {
            if (item->index)
                cells.push_back(item->GetNode().Get<Cell>());
        }
        return cells;
    }

private:
    void EachFrameLate() override;

    void SetItems(int itemCount, Callback<Node&, int> renderCall);
    void FillPool();
    void Assign(DynamicInfinityItem& cell, int index);
    Routine ScrollTo(int index, float delay);

    Vec2 BlockSize() const { return CellSize + SpacingSize; }
    float ViewHeight() const;
    int RendererCount() const;

    Vec2 CellSize{120, 120};
    Vec2 SpacingSize;
    int ColumnCount = 1;
    Ref<Node> RenderGO;
    Ref<ScrollView> mScrollRect;
    std::vector<Ref<DynamicInfinityItem>> mList_items;
    Callback<Node&, int> RenderCall;
    RoutineHandle m_Coroutine;
    int count = 0;
};

} // namespace kestrun
