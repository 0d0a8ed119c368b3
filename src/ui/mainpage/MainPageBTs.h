#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// The main page's strip of buttons. It lights the sign-in's red point, the node "objSignInRedPoint", which is no part
/// of the red-dot tree.
class MainPageBTs final : public Component {
public:
    /// Empty outside the main scene.
    static Ref<MainPageBTs> Instance();

    void Bind(Binder& layout) override;
    void CheckSignInRedPoint();

private:
    void WhenCreated() override;
    void WhenStarted() override { CheckSignInRedPoint(); }

    Ref<Node> objSignInRedPoint;
};

} // namespace kestrun
