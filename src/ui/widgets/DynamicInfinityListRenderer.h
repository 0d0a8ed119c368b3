#pragma once

#include "engine/ui/Widget.h"
#include "ui/widgets/DynamicInfinityItem.h"

#include <algorithm>
#include <memory>
#include <ranges>

namespace kestrun {

class ScrollView;

/// Shows a list of any length in a scrolling grid, with only as many cells as the view needs. It is the content of a
/// scroll view, and its one child is the prototype of its cells; see the piece `RecycledList`. Cells are drawn as they
/// come into view, late in the frame, so a cell's own handler may rebind the list.
///
///     dlRender->SetDataProvider<HeroItem>(heroes, [this](HeroItem& cell, const SharedHero& hero) { ... });
class DynamicInfinityListRenderer final : public UIComponent {
public:
    void Bind(Binder& layout) override;

    /// Hands these to every cell. A list that needs neither can do without the call.
    void InitRendererList(DynamicInfinityItem::Handler onSelect, DynamicInfinityItem::Handler onUpdate);

    /// Keeps a copy of the items, and leaves the scroll position alone. `renderCall` takes the cell, the item and, if
    /// it likes, the index, or is a method of the cell. Cells are reused, so it sets everything that can differ.
    template <class Cell, class Items, class Render>
    void SetDataProvider(const Items& datas, Render renderCall) {
        using Item = std::ranges::range_value_t<Items>;
        const auto items = std::make_shared<std::vector<Item>>(std::ranges::begin(datas), std::ranges::end(datas));
        auto draw = [items, renderCall](DynamicInfinityItem& cell, int index) mutable {
            Item& item = (*items)[index];
            cell.SetData(item);
            if constexpr (std::is_invocable_v<Render&, Cell&, Item&>)
                std::invoke(renderCall, cell.GetNode().Get<Cell>(), item);
            else
                std::invoke(renderCall, cell.GetNode().Get<Cell>(), item, index);
        };
        mDataProviders = items;
        SetItems(static_cast<int>(items->size()), {this, std::move(draw)});
    }
    /// Throws unless a list of such items is bound.
    template <class Item>
    const std::vector<Item>& GetDataProvider() const {
        return *std::any_cast<const std::shared_ptr<std::vector<Item>>&>(mDataProviders);
    }
    /// Draws the cells in view again.
    void RefreshDataProvider();
    /// Frees every cell; those in view are drawn again late in the frame.
    void ClearAllListRenderDr();
    int Count() const { return count; }

    void ScrollToStart();
    /// Brings the item's row to the top within `delay` seconds, as far as the end of the list allows.
    void LocateRenderItemAtIndex(int index, float delay = 0);
    template <class Item>
    void LocateRenderItemAtTarget(const Item& target, float delay = 0) {
        const std::vector<Item>& items = GetDataProvider<Item>();
        LocateRenderItemAtIndex(static_cast<int>(std::ranges::find(items, target) - items.begin()), delay);
    }
    /// A cell and its gap.
    Vec2 BlockSize() const { return CellSize + SpacingSize; }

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

    void SetItems(int itemCount, Callback<DynamicInfinityItem&, int> renderCall);
    void FillPool();
    void Assign(DynamicInfinityItem& cell, int index);
    Routine ScrollTo(int index, float delay);

    float ViewHeight() const;
    int RendererCount() const;

    Vec2 CellSize{120, 120};
    Vec2 SpacingSize;
    int ColumnCount = 1;
    Ref<Node> RenderGO;
    Ref<ScrollView> mScrollRect;
    std::vector<Ref<DynamicInfinityItem>> mList_items;
    Callback<DynamicInfinityItem&, int> RenderCall;
    std::any mDataProviders;
    DynamicInfinityItem::Handler selectHandler;
    DynamicInfinityItem::Handler updateHandler;
    RoutineHandle m_Coroutine;
    int count = 0;
};

} // namespace kestrun
