/*
 * Binds one layout node for each layer and moves windows under the node that their layer's value
 * selects.
 */
#include "ui/framework/UILayerManager.h"

namespace kestrun {

REGISTER_CLASS(UILayerManager);

void UILayerManager::Bind(Binder& layout) {
    // The ids must stand in the order of UIType, whose values index `layerParents`.
    constexpr std::array<std::string_view, uiTypeCount> ids{"GameUI", "Fixed", "Normal", "TopBar", "PopUp", "TipsUI"};
    for (std::size_t layer = 0; layer < uiTypeCount; ++layer)
        layout.Field(ids[layer], layerParents[layer]);
}

void UILayerManager::SetLayer(UIWindowBase& window) const {
    Node& node = window.GetNode();
    node.SetParent(layerParents[static_cast<std::size_t>(window.Layer())]);
    node.SetScale(1);
    if (window.Layer() != UIType::GameUI)
        node.SetAsLastSibling();
}

} // namespace kestrun
