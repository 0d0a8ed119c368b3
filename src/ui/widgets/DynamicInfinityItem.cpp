/*
 * Puts an item into a list cell: `SetData` stores it, runs the update handler and then lets the
 * cell's class draw itself, as `ItemRender` does with a text.
 */
#include "ui/widgets/DynamicInfinityItem.h"

#include "engine/app/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace kestrun {

REGISTER_CLASS(ItemRender);

void DynamicInfinityItem::SetData(std::any data) {
    // An empty value leaves the former item in place and draws nothing.
    if (!data.has_value())
        return;
    mData = std::move(data);
    OnUpdateDataHandler(*this);
    OnRenderer();
}

void ItemRender::Bind(Binder& layout) {
    layout.Field("m_TxtName", m_TxtName);
    layout.Click("m_Btn", this, [this] { Log::Info("Click {}", GetData<std::string>()); });
}

void ItemRender::OnRenderer() {
    m_TxtName->SetText(GetData<std::string>());
}

} // namespace kestrun
