#pragma once

#include "ui/framework/UIWindowBase.h"

#include <array>

namespace kestrun {

/// Hangs each window under the node of its layer. All layers share one canvas.
class UILayerManager final : public Component {
public:
    void Bind(Binder& layout) override;
    /// Except in the `GameUI` layer, the window also comes to lie above the others of its layer.
    void SetLayer(UIWindowBase& window) const;

private:
    std::array<Ref<Node>, uiTypeCount> layerParents;
};

} // namespace kestrun
