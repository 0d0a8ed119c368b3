#pragma once

#include "engine/ui/Pointer.h"
#include "heroes/hub/RefugeBaseFuntionPanel.h"
#include "skills/pieces/windows/BdHandBookItem.h"

namespace kestrun {

/// One group of the skill-piece handbook.
class BdHandBookSection final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(const std::vector<BdHandBookItem::DataBean>& entries, const Callback<BdHandBookItem&>& clicked);

private:
    Ref<BdHandBookItem> item;
};

/// Every skill piece and every evolved form, a panel of the hub and the piece `BdHandBook`.
class BdHandBookPanel final : public RefugeBaseFuntionPanel {
public:
    void Bind(Binder& layout) override;
    void OnFocus() override;
    /// Puts the card away.
    void CheckHide();

private:
    void Refresh();
    void ItemClickCall(BdHandBookItem& item);

    /// By group.
    std::vector<Ref<BdHandBookSection>> m_Sections;
    Ref<BdInfoPanel> m_InfoPanel;
    /// The unlocked pieces that the cells were drawn for.
    std::string m_UnLockStr;
};

/// Lies on the handbook's scroll view, and puts the card away at a drag or at a touch beside the cells.
class BdHandBookDrager final : public Component, public PointerHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { HideCard(); }
    void OnBeginDrag(const PointerEvent&) override { HideCard(); }

private:
    void HideCard() { GetNode().FindInParents<BdHandBookPanel>()->CheckHide(); }
};

} // namespace kestrun
