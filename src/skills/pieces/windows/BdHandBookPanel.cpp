/*
 * Fills each handbook section with cells built from the bdUnlock table, and opens or closes a
 * detail card when a cell is clicked. Gaining focus skips the redraw while the joined list of
 * unlocked pieces is unchanged, but puts the card away either way. Clicks travel back to the panel
 * through the callback that it hands to its sections.
 */
#include "skills/pieces/windows/BdHandBookPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/FillCells.h"
#include "skills/pieces/BdUnlockMgr.h"
#include "tables/keys/bdUnlock.h"

namespace kestrun {

REGISTER_CLASS(BdHandBookSection);
REGISTER_CLASS(BdHandBookPanel);
REGISTER_CLASS(BdHandBookDrager);

void BdHandBookSection::Bind(Binder& layout) {
    layout.Field("item", item);
}

void BdHandBookSection::SetInfo(const std::vector<BdHandBookItem::DataBean>& entries,
                                const Callback<BdHandBookItem&>& clicked) {
    for (const Ref<BdHandBookItem>& cell : FillCells(item, entries, &BdHandBookItem::SetInfo))
        cell->ClickCall = clicked;
}

void BdHandBookPanel::Bind(Binder& layout) {
    layout.Fields("section", m_Sections);
    layout.Field("m_InfoPanel", m_InfoPanel);
}

void BdHandBookPanel::OnFocus() {
    Refresh();
    CheckHide();
}

void BdHandBookPanel::CheckHide() {
    m_InfoPanel->SetActive(false);
}

void BdHandBookPanel::Refresh() {
    const BdUnlockMgr& unlocks = BdUnlockMgr::Instance();
    const std::string unlocked = Join(unlocks.getUnlockBds(), ",");
    // An empty string counts as not drawn yet, so with nothing unlocked the cells are filled again
    // at each focus.
    if (!m_UnLockStr.empty() && m_UnLockStr == unlocked)
        return;
    m_UnLockStr = unlocked;

    std::vector<std::vector<BdHandBookItem::DataBean>> groups(m_Sections.size());
    for (const auto& row : Tables::bdUnlock().Rows()) {
        const std::string& piece = row.Text(bdUnlockType::bdId);
        const int group = row.Int(bdUnlockType::type);
        // The row's type is a zero-based index into the bound sections; at() throws if the layout
        // has no section for it.
        groups.at(group).push_back({std::string(row.Name()), piece, group, unlocks.isUnlock(piece)});
    }
    for (std::size_t group = 0; group < groups.size(); ++group)
        m_Sections[group]->SetInfo(groups[group], {this, &BdHandBookPanel::ItemClickCall});
}

void BdHandBookPanel::ItemClickCall(BdHandBookItem& item) {
    // Must be read before SetInfo replaces the card's data. A second click on the piece on show
    // closes the card, while a click on another piece changes its content and leaves it open.
    const bool isOnShow = m_InfoPanel->IsActive() && m_InfoPanel->Data().bdIndex == item.Data().bdIndex;
    m_InfoPanel->SetInfo(item.Data());
    m_InfoPanel->SetActive(!isOnShow);
}

} // namespace kestrun
