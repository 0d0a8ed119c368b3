#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// Hides mere decoration unless the high-quality setting is on: the nodes whose ids the attribute `objHide` lists.
class Optimization final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenStarted() override;

    std::vector<Ref<Node>> objHide;
};

} // namespace kestrun
