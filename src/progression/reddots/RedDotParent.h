#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

enum class redDotConfigKey;

/// Shows the node "RedDot" below it while a node of the red-dot tree is lit. The piece `RedDot` holds both:
///
///     <Button ...><RedDot node="Root_Main_Task"/></Button>
class RedDotParent final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void RefreshRedDot();

    Ref<Node> RedDot;
    redDotConfigKey Key{};
};

/// A dot that its window sets, for one entry of a node. It too needs a node "RedDot" below it.
class RedDotItem final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetRedDot(bool isShow) { RedDot->SetActive(isShow); }

private:
    Ref<Node> RedDot;
};

} // namespace kestrun
