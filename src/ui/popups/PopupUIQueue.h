#pragma once

#include "frame/Singleton.h"
#include "ui/popups/PopupInfo.h"

#include <deque>

namespace kestrun {

/// The windows that the game wants to show on the main page unasked. They open one at a time, and only while no other
/// window shows.
class PopupUIQueue final : public Singleton<PopupUIQueue> {
public:
    template <class Window>
    void AddQueue(std::optional<ObjectArray> param = {}) {
        AddQueue(PopupInfo::Of<Window>(std::move(param)));
    }
    /// A window that is already waiting is not queued again.
    void AddQueue(PopupInfo popup);
    /// The main page calls it every frame.
    void Update();
    void Clear() { vecPopupInfos.clear(); }

private:
    /// Seconds between two looks at the screen.
    static constexpr float fInteval = 0.5f;

    float fDelay = fInteval;
    std::deque<PopupInfo> vecPopupInfos;
};

} // namespace kestrun
