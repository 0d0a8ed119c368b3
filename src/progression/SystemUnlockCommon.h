#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

enum class systemIdKey;

/// Hides the entry of a feature that is locked and not meant to show before it opens. It decides once, when it starts.
///
///     <MenuButton class="SystemUnlockCommon" key="safeBox" .../>
class SystemUnlockCommon final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateActive();

private:
    void WhenStarted() override { updateActive(); }

    systemIdKey key{};
};

} // namespace kestrun
