#include "ui/popups/GameUIPopupQueue.h"

#include "ui/framework/UIManager.h"

namespace kestrun {

void GameUIPopupQueue::AddQueue(Callback<> fun, float exeTime) {
    vecPopupFun.push_back({std::move(fun), RoundToInt(exeTime / fDelay)});
}

void GameUIPopupQueue::Update(bool bGameWin) {
    if (ticksToWait > 0)
        --ticksToWait;
    if (!HasPopup() || UIManager::IsHasUIShowing() || bGameWin)
        return;

    // An entry leaves the queue before it runs, since it may add to the queue or clear it.
    if (!vecPopupInfos.empty()) {
        const PopupInfo popup = std::move(vecPopupInfos.front());
        vecPopupInfos.pop_front();
        popup.Open();
    } else {
        const TimedFunction entry = std::move(vecPopupFun.front());
        vecPopupFun.pop_front();
        ticksToWait = entry.ticks;
        entry.funExe();
    }
}

void GameUIPopupQueue::Clear() {
    vecPopupInfos.clear();
    vecPopupFun.clear();
}

} // namespace kestrun
