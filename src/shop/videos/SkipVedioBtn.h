#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

enum class systemIdKey;

/// The button that opens the offer to skip all videos. It shows while the offer is unlocked and not bought:
/// `<MenuButton class="SkipVedioBtn" key="skipAd"/>`.
class SkipVedioBtn final : public Component {
public:
    void Bind(Binder& layout) override;
    void updateActive();

private:
    void WhenCreated() override;
    void WhenStarted() override { updateActive(); }
    void OnClick();

    systemIdKey key{};
};

} // namespace kestrun
