#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// The spinner that blocks all input while a request is under way. There is one for all scenes, made on first use.
class LoadingMask final : public Component {
public:
    static void Show();
    static void Hide();
    static bool IsShown();

    void Bind(Binder& layout) override;

private:
    void EachFrame() override;

    Ref<Node> spinner;
};

} // namespace kestrun
