/*
 * Previews a list of rewards beside a tapped widget, or gives the reason when there are none.
 */
#include "items/windows/ShowRewardsWindow.h"

#include "engine/ui/FillCells.h"
#include "engine/ui/Text.h"
#include "items/cells/MaterialBgItem.h"
#include "items/windows/AnchoredPanel.h"

namespace kestrun {

REGISTER_CLASS(ShowRewardsWindow);

void ShowRewardsWindow::Bind(Binder& layout) {
    layout.Field("m_uiRoot", m_InfoBg);
    layout.Field("m_titleText", m_titleText);
    layout.Field("cell", cell);
    layout.Field("emptyNote", emptyNote);
}

Routine ShowRewardsWindow::EnterAnim() {
    PopPanelIn();
    co_return;
}

void ShowRewardsWindow::SetInfo(const std::string& title, const std::vector<MaterialNumModel>& rewards,
                                Ref<Node> anchor, const std::string& whyEmpty) {
    m_titleText->SetText(title);
    FillCells(cell, rewards, &MaterialBgItem::Show);
    // The list's container and the note exclude each other, so an empty list shows `whyEmpty` in
    // place of cells.
    cell->GetNode().Parent()->SetActive(!rewards.empty());
    emptyNote->SetActive(rewards.empty());
    emptyNote->SetText(whyEmpty);
    // Runs after the content is set, because it measures the panel.
    PlaceLevelWith(*m_InfoBg, *anchor);
}

} // namespace kestrun
