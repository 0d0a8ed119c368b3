#pragma once

#include "engine/scene/Component.h"

namespace kestrun {

/// The identity of a window: its name, which is that of its class, and a number among the windows of that name.
class UIBase : public Component {
public:
    void Init(int id) {
        m_UIID = id;
        OnInit();
    }

    const std::string& UIName() const { return GetNode().name; }
    int UIID() const { return m_UIID; }
    std::string UIEventKey() const { return UIName() + std::to_string(m_UIID); }

    /// Runs the hook only; `UIManager::DestroyUI` removes the window.
    void DestroyUI() { OnUIDestroy(); }

    /// Once, when the window has been made from its layout.
    virtual void OnInit() {}
    virtual void OnUIDestroy() {}

private:
    int m_UIID = -1;
};

} // namespace kestrun
