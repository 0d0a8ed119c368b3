/*
 * Hands the video a callback that belongs to a fresh `opening`, so a second call in one opening
 * also ends the claim of the first.
 */
#include "fight/windows/FightWindow.h"

#include "fight/GameMgr.h"
#include "shop/videos/ADMgr.h"

namespace kestrun {

void FightWindow::WatchVideo(adConfigKey slot, std::function<void()> reward) {
    opening.emplace();
    ADMgr::Instance().ShowForReward(slot, {*opening, [reward = std::move(reward)] {
                                               ++GameMgr::Instance().iWatchADCount;
                                               reward();
                                           }});
}

} // namespace kestrun
