/*
 * Labels one level's tab and reports its level through ClickCall on a click; the highlight changes
 * only when the owner calls SetSelect.
 */
#include "shop/vip/windows/VIPPageBtn.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace kestrun {

REGISTER_CLASS(VIPPageBtn);

void VIPPageBtn::Bind(Binder& layout) {
    layout.Field("label", title);
    layout.Field("SelectRoot", SelectRoot);
    layout.Click(".", this, [this] { ClickCall(m_Lv); });
}

void VIPPageBtn::SetInfo(int lv) {
    m_Lv = lv;
    title->SetText("VIP" + std::to_string(lv));
}

} // namespace kestrun
