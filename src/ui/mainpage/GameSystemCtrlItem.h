#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

enum class systemIdKey;

/// The lock of a feature's entry, for the `systemId` row in the attribute `KeyStr`; see the piece `FeatureButton`. It
/// shows its child "m_UnLock", or else the button "m_Lock", which tells what opens the feature. Either may be missing.
class GameSystemCtrlItem final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenEnabled() override;
    void OnClickTips();

    systemIdKey Key{};
    Ref<Node> m_UnLock;
    Ref<Node> m_Lock;
};

} // namespace kestrun
