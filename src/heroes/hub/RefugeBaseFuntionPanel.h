#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// One tab's content in the hero hub, which tells it when the tab is chosen and when another one is.
class RefugeBaseFuntionPanel : public Component {
public:
    /// May come again without an `OutFocus` between, as when the hub is reopened on the same tab.
    virtual void OnFocus() {}
    virtual void OutFocus() {}

    /// The tab group that shows the panel; a panel's routines run on it.
    Ref<Component> m_RootMono;
};

} // namespace kestrun
