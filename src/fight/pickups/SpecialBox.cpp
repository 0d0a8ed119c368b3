/*
 * Hands out pooled chests and lets the leader collect each one once. Placing and touching mirror
 * each other: the first adds the chest's position to the map, the second removes it, queues the
 * window and returns the node to the pool.
 */
#include "fight/pickups/SpecialBox.h"

#include "engine/app/Log.h"
#include "engine/base/ClassRegistry.h"
#include "engine/physics/Shape.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/map/MapMgr.h"
#include "fight/windows/SpecialBoxWindow.h"
#include "frame/ObjectPoolMgr.h"
#include "server/analytics/OVKProManager.h"
#include "ui/popups/GameUIPopupQueue.h"

namespace kestrun {

REGISTER_CLASS(SpecialBox);

SpecialBox& SpecialBox::Place(Vec2 position) {
    Node& node = ObjectPoolMgr::Instance().GetObject(poolPath, false);
    node.SetPosition(position);
    node.SetActive(true);
    SpecialBox& chest = node.Get<SpecialBox>();
    chest.isTrigger = false;
    MapMgr::Instance().addSpecialBox(position);
    return chest;
}

void SpecialBox::OnCollisionEnter(Shape& other) {
    // The tag is tested first, so a monster's touch leaves the flag alone. The exchange lets one
    // touch through, until Place clears the flag.
    if (!other.HasTag(ActorPlayer::tag) || std::exchange(isTrigger, true))
        return;
    MapMgr::Instance().removeSpecialBox(GetNode().Position());
    GameUIPopupQueue::Instance().AddQueue<SpecialBoxWindow>();
    OVKProManager::Instance().SendOnBoarding(OVKBoardStepKey::KaiQiBaoXiang);
    ObjectPoolMgr::Instance().SetObject(poolPath, GetNode());
    Log::Info("on collision enter special box");
}

} // namespace kestrun
