/*
 * Moves nodes after their targets late in each frame, by a share of the gap or at a steady speed.
 */
#include "fight/camera/FollowMovement.h"

#include "engine/app/Time.h"
#include "engine/physics/Body.h"
#include "fight/GameMgr.h"

namespace kestrun {

Vec2 FollowMovement::NextPosition(Vec2 extra) const {
    const Vec2 goal = target->WorldPosition() + extra + Vec2{0, topDistance};
    // At speed 20, a frame of 0.02 seconds closes 0.4 of the gap; the clamp keeps long frames from
    // overshooting.
    return Lerp(GetNode().WorldPosition(), goal, Clamp01(speed * Time::Delta()));
}

void FollowMovement::EachFrameLate() {
    if (!target)
        return;
    GetNode().SetWorldPosition(NextPosition(offset));
    GetNode().SetWorldRotation(target->WorldRotation());
}

void RigFollowMovement::EachFrameLate() {
    if (!target)
        return;
    // Leftover velocity would carry the body off its place.
    if (Body* body = GetNode().TryGet<Body>())
        body->velocity = {};
    GetNode().SetWorldPosition(NextPosition({}));
}

void FollowActorPlayer::EachFrameLate() {
    if (!GameMgr::bGameRunning())
        return;
    const Vec2 leader = GameMgr::Instance().traPlayer->WorldPosition();
    GetNode().SetWorldPosition(MoveTowards(GetNode().WorldPosition(), leader, speed * Time::Delta()));
}

} // namespace kestrun
