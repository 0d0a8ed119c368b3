#pragma once

#include "engine/ui/Widget.h"

namespace kestrun {

class Image;

/// An overlay for inspecting obstacles: it covers the widget `map_Root` with a grid of copies of `MapNode`, and reddens
/// those that lie under a child of `obj_Root`. Both roots share one middle.
class UIAstarMap final : public UIComponent {
public:
    void Bind(Binder& layout) override;
    /// Each cell is named by its column and row, as in "3_0".
    void RefreshMap();

private:
    bool IsBlocked(Vec2 point) const;

    Ref<Node> obj_Root;
    Ref<Widget> map_Root;
    Ref<Image> MapNode;
};

} // namespace kestrun
