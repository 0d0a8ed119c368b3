#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace kestrun {

/// Has a large picture of the user interface rasterised when its node starts, which is while the scene loads, so that
/// the window that shows the picture opens at once.
///
/// Attributes: `preload` (the picture's path).
class Preloader final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenStarted() override;

    Picture picture;
};

} // namespace kestrun
