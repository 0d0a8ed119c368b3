#pragma once

#include "frame/Singleton.h"
#include "ui/popups/PopupInfo.h"

#include <deque>

namespace kestrun {

/// The windows and warnings that wait their turn in a fight. Windows go first; a warning holds the queue for a while,
/// during which the fight runs on.
class GameUIPopupQueue final : public Singleton<GameUIPopupQueue> {
public:
    /// Seconds between two calls of `Update`.
    static constexpr float fDelay = 0.1f;

    template <class Window>
    void AddQueue(std::optional<ObjectArray> param = {}) {
        AddQueue(PopupInfo::Of<Window>(std::move(param)));
    }
    void AddQueue(PopupInfo popup) { vecPopupInfos.push_back(std::move(popup)); }
    /// After running `fun`, the queue waits for `exeTime` seconds.
    void AddQueue(Callback<> fun, float exeTime);

    /// One tick. The queue takes nothing once the fight is won.
    void Update(bool bGameWin);
    /// Whether something could be taken now; the fight stands still until it is.
    bool HasPopup() const { return ticksToWait == 0 && !(vecPopupInfos.empty() && vecPopupFun.empty()); }
    /// A running wait goes on.
    void Clear();

private:
    struct TimedFunction {
        Callback<> funExe;
        int ticks;
    };

    int ticksToWait = 0;
    std::deque<PopupInfo> vecPopupInfos;
    std::deque<TimedFunction> vecPopupFun;
};

} // namespace kestrun
