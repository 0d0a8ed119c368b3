#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace kestrun {

/// An upright rectangle that moves and scales with its node. A drawable that names it shows only inside it, so sliding
/// the mask off a bar empties the bar.
///
/// Attributes: `size` (in units, centred on the node).
class Mask final : public Component {
public:
    void Bind(Binder& layout) override;

    Rect Bounds() const;

    Vec2 size{1, 1};
};

} // namespace kestrun
