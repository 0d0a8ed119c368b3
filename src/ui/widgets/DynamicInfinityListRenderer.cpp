/*
 * Draws a long list with a small pool of cells. `Bind` checks the layout and keeps the one child
 * as a hidden prototype; `SetItems` stores the count and the draw call, sizes the content and
 * frees the cells. Drawing waits for `EachFrameLate`, which grows the pool, frees cells that left
 * the range and hands free ones to the indexes that lack a cell. The cells' `index` is the state
 * these steps share, and an empty one marks a free cell.
 */
#include "ui/widgets/DynamicInfinityListRenderer.h"

#include "engine/app/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"

#include <fmt/format.h>
#include <stdexcept>

namespace kestrun {
namespace {

/// One row above the view, one below it, and one because the view may cut through two.
constexpr int spareRows = 3;

} // namespace

REGISTER_CLASS(DynamicInfinityListRenderer);

void DynamicInfinityListRenderer::Bind(Binder& layout) {
    UIComponent::Bind(layout);
    layout.Value("CellSize", CellSize);
    layout.Value("SpacingSize", SpacingSize);
    layout.Value("ColumnCount", ColumnCount);
    layout.Field("..", mScrollRect);
    // The block height and the column count are divisors in the row computations below, so neither
    // may be zero.
    if (GetNode().ChildCount() != 1 || ColumnCount < 1 || BlockSize().y <= 0)
        throw std::invalid_argument("a recycled list needs one cell, a cell size and a column");
    RenderGO = GetNode().Child(0);
    RenderGO->SetActive(false);
    RenderGO->Get<Widget>().placement.anchor = Vec2{0.5f, 1};
    RenderGO->Get<Widget>().SetSize(CellSize);
}

void DynamicInfinityListRenderer::InitRendererList(DynamicInfinityItem::Handler onSelect,
                                                   DynamicInfinityItem::Handler onUpdate) {
    selectHandler = std::move(onSelect);
    updateHandler = std::move(onUpdate);
}

void DynamicInfinityListRenderer::SetItems(int itemCount, Callback<DynamicInfinityItem&, int> renderCall) {
    count = itemCount;
    RenderCall = std::move(renderCall);
    // Rounds up, so a partly filled last row counts: 10 items in 4 columns make (10 + 3) / 4 = 3
    // rows.
    const int rows = (count + ColumnCount - 1) / ColumnCount;
    GetWidget().SetHeight(static_cast<float>(rows) * BlockSize().y);
    RefreshDataProvider();
}

void DynamicInfinityListRenderer::RefreshDataProvider() {
    if (!RenderCall)
        throw std::logic_error("dataProviders 为空！请先使用SetDataProvider ");
    ClearAllListRenderDr();
}

void DynamicInfinityListRenderer::ClearAllListRenderDr() {
    for (const Ref<DynamicInfinityItem>& cell : mList_items)
        cell->index.reset();
}

void DynamicInfinityListRenderer::ScrollToStart() {
    // A `ScrollTo` still running would set its own position in the next frame and undo the jump.
    m_Coroutine.Stop();
    mScrollRect->ScrollToStart();
}

void DynamicInfinityListRenderer::LocateRenderItemAtIndex(int index, float delay) {
    if (index < 0 || index >= count)
        throw std::out_of_range(fmt::format("Locate Index Error {}", index));
    m_Coroutine.Stop();
    m_Coroutine = StartRoutine(ScrollTo(index, delay));
}

Routine DynamicInfinityListRenderer::ScrollTo(int index, float delay) {
    // The view has its size only after the frame's layout.
    co_await Wait::FrameEnd();
    const int row = std::max(0, std::min(index, count + 2 - RendererCount())) / ColumnCount;
    const Vec2 from = GetWidget().AnchoredPosition();
    // Stopping short of the end must not leave the item below the view.
    const float itemBottom = BlockSize().y * static_cast<float>(index / ColumnCount + 1);
    // With one column, blocks of 100, a view of 450 and 20 items, `RendererCount` is 8 and the
    // index is capped at 14. Item 5 goes to the top at 500. Item 18 would get 1400, which leaves
    // its bottom at 1900 out of view, so 1900 - 450 = 1450 wins.
    const Vec2 to{from.x, std::max(BlockSize().y * static_cast<float>(row), itemBottom - ViewHeight())};
    mScrollRect->StopMovement();
    // A `delay` of 0 skips the loop, and with it the division, and jumps straight to the target.
    for (float elapsed = Time::Delta(); elapsed < delay; elapsed += Time::Delta()) {
        GetWidget().SetAnchoredPosition(Lerp(from, to, elapsed / delay));
        co_await Wait::Frame();
    }
    GetWidget().SetAnchoredPosition(to);
}

float DynamicInfinityListRenderer::ViewHeight() const {
    Widget& view = mScrollRect->GetWidget();
    return view.Size().y - view.flow.padding.Sum().y;
}

int DynamicInfinityListRenderer::RendererCount() const {
    return ColumnCount * (CeilToInt(ViewHeight() / BlockSize().y) + spareRows);
}

void DynamicInfinityListRenderer::FillPool() {
    // The pool only grows; after a change to a shorter list the surplus cells stay free and
    // hidden.
    while (std::ssize(mList_items) < std::min(count, RendererCount()))
        mList_items.push_back(Instantiate(*RenderGO, GetNode()).GetOrAdd<DynamicInfinityItem>());
}

void DynamicInfinityListRenderer::EachFrameLate() {
    FillPool();
    const float blockY = BlockSize().y;
    const float scrolled = GetWidget().AnchoredPosition().y;
    // Keeps the rows within one block of the view. With blocks of 100, cells 90 high, a view of
    // 450 and a scroll of 250, the first row is floor(0.6) + 1 = 1 and the end row is ceil(8) = 8,
    // so rows 1 to 7 get cells.
    const int first = std::max(FloorToInt((scrolled - blockY - CellSize.y) / blockY) + 1, 0) * ColumnCount;
    const int end = std::min(CeilToInt((scrolled + ViewHeight() + blockY) / blockY) * ColumnCount, count);

    // Must come before the assignment below, which draws only on free cells.
    for (const Ref<DynamicInfinityItem>& cell : mList_items) {
        if (cell->index && (*cell->index < first || *cell->index >= end))
            cell->index.reset();
    }
    const auto showing = [this](std::optional<int> index) {
        const auto found =
            std::ranges::find_if(mList_items, [index](const auto& cell) { return cell->index == index; });
        return found == mList_items.end() ? nullptr : found->Get();
    };
    // `count` is read afresh on each turn because `Assign` runs the draw call, which may bind a
    // shorter list. Indexes freed behind the loop are filled in the next frame.
    for (int index = first; index < std::min(end, count); ++index) {
        if (DynamicInfinityItem* cell = showing(index) ? nullptr : showing(std::nullopt))
            Assign(*cell, index);
    }
    for (const Ref<DynamicInfinityItem>& cell : mList_items)
        cell->SetActive(cell->index.has_value());
}

void DynamicInfinityListRenderer::Assign(DynamicInfinityItem& cell, int index) {
    Node& cellNode = cell.GetNode();
    // Cells overlap in the list's order, whichever way it was scrolled.
    cellNode.SetAsLastSibling();
    const auto later = std::ranges::find_if(GetNode().Children(), [index](const Node* sibling) {
        const auto* other = sibling->TryGet<DynamicInfinityItem>();
        // An empty `index` compares less than any number, so free cells, this one included, are
        // passed over.
        return other && other->index > index;
    });
    if (later != GetNode().Children().end())
        cellNode.SetSiblingIndex((*later)->SiblingIndex());

    // Columns spread evenly about the centre: with 3 columns, index 5 lies 2 - 1 = 1 block to the
    // right, in row 1.
    const float column = static_cast<float>(index % ColumnCount) - static_cast<float>(ColumnCount - 1) / 2;
    cellNode.Get<Widget>().SetAnchoredPosition(BlockSize() * Vec2{column, -static_cast<float>(index / ColumnCount)});
    cell.index = index;
    // The handlers and the index must be in place before `RenderCall`, since `SetData` raises the
    // update handler from within it.
    cell.OnSelectHandler = selectHandler;
    cell.OnUpdateDataHandler = updateHandler;
    cell.SetActive(true);
    RenderCall(cell, index);
}

} // namespace kestrun
