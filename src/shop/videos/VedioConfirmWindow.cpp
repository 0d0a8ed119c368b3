/*
 * Shows an offer with two buttons, one for watching a video and one for paying, and runs the
 * action that the opener stored for the one tapped.
 */
#include "shop/videos/VedioConfirmWindow.h"

#include "engine/ui/Text.h"
#include "frame/common/Common.h"
#include "items/MaterialsMgr.h"
#include "items/cells/AmountItems.h"
#include "tables/keys/materials.h"

namespace kestrun {

REGISTER_CLASS(VedioConfirmWindow);

void VedioConfirmWindow::Bind(Binder& layout) {
    layout.Field("title", m_TitleText);
    layout.Field("m_TipsText", m_TipsText);
    layout.Field("m_MatItem", m_MatItem);
    // The member is read at the tap, so the opener may set it after Bind.
    layout.Click("watch", this, [this] { Choose(ClickCall); });
    layout.Click("pay", this, [this] { Choose(MatClickCall); });
}

void VedioConfirmWindow::SetInfo(std::string title, std::string tips) {
    m_TitleText->SetText(std::move(title));
    m_TipsText->SetText(std::move(tips));
}

void VedioConfirmWindow::UpdateCostMat(const MaterialNumModel& cost) {
    const std::string held = Common::ValueChange(static_cast<double>(MaterialsMgr::GetNum(cost.Key)));
    // The number held comes before the number needed, such as 3/1.
    m_MatItem->SetInfo(NameOf(cost.Key), held + "/" + std::to_string(cost.TotalNum()));
}

void VedioConfirmWindow::Choose(const Callback<>& call) {
    call();
    // The action may have closed the window itself.
    if (IsOpen())
        OnClickClose();
}

} // namespace kestrun
