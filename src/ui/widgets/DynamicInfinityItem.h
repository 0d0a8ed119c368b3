#pragma once

#include "engine/ui/Widget.h"

#include <any>
#include <optional>

namespace kestrun {

class Text;

/// A pooled cell of a recycled list. The list adds one to a cell that has none, so a cell's class derives from it only
/// to draw itself in `OnRenderer`.
class DynamicInfinityItem : public Component {
public:
    using Handler = Callback<DynamicInfinityItem&>;

    /// The place in the list of the item on show; empty while the cell is free.
    std::optional<int> Index() const { return index; }
    void SetData(std::any data);
    /// Throws unless the item is of this type.
    template <class Item>
    const Item& GetData() const {
        return std::any_cast<const Item&>(mData);
    }

    /// For the cell to raise.
    Handler OnSelectHandler;
    /// Runs when the cell has a new item and is not yet drawn.
    Handler OnUpdateDataHandler;

private:
    friend class DynamicInfinityListRenderer;

    virtual void OnRenderer() {}

    std::optional<int> index;
    std::any mData;
};

/// The plainest cell, for a list of texts: its text "m_TxtName" shows the item, and its button "m_Btn" logs it.
class ItemRender final : public DynamicInfinityItem {
public:
    void Bind(Binder& layout) override;

private:
    void OnRenderer() override;

    Ref<Text> m_TxtName;
};

} // namespace kestrun
