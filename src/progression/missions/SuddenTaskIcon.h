#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Text;

/// The main page's way to the mission map; the piece `MissionEntry`. It counts the new missions, or shows that a reward
/// waits. The lock is read once, when the page starts.
class SuddenTaskIcon final : public Component {
public:
    void Bind(Binder& layout) override;

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void RefreshRedDot();
    void OnClick();

    Ref<Node> m_RewardTips;
    Ref<Node> m_NewTips;
    Ref<Text> m_NewNumText;
    Ref<Node> m_Lock;
    Ref<Node> m_UnLock;
};

} // namespace kestrun
