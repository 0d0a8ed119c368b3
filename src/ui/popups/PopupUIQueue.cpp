/*
 * Holds back unasked windows and looks twice a second whether the screen is free for the next one.
 */
#include "ui/popups/PopupUIQueue.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

namespace kestrun {

void PopupUIQueue::AddQueue(PopupInfo popup) {
    if (std::ranges::count(vecPopupInfos, popup.strUIName, &PopupInfo::strUIName) > 0)
        Log::Error("PopupUIQueue:: 为什么添加2次同样弹窗 {}", popup.strUIName);
    else
        vecPopupInfos.push_back(std::move(popup));
}

void PopupUIQueue::Update() {
    if (vecPopupInfos.empty())
        return;
    // Time counts only while something waits. A look that finds the screen taken also resets it,
    // so the next follows half a second later.
    fDelay += Time::Delta();
    if (fDelay < fInteval)
        return;
    fDelay = 0;
    if (UIManager::IsHasUIShowing())
        return;
    vecPopupInfos.front().Open();
    vecPopupInfos.pop_front();
}

} // namespace kestrun
