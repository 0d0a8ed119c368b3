#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

class Text;

/// The tab of one level in the VIP window.
class VIPPageBtn final : public Component {
public:
    void Bind(Binder& layout) override;
    void SetInfo(int lv);
    void SetSelect(bool value) { SelectRoot->SetActive(value); }
    int Lv() const { return m_Lv; }

    /// Gets the level.
    Callback<int> ClickCall;

private:
    Ref<Text> title;
    Ref<Node> SelectRoot;
    int m_Lv = 0;
};

} // namespace kestrun
