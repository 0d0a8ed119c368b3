/*
 * Turns the frame's time into fixed physics steps and then, while a game runs, ticks the actors
 * once with the whole delta. A pause returns before either, so no time builds up meanwhile.
 */
#include "fight/UpdateMgr.h"

#include "engine/app/Time.h"
#include "engine/physics/Physics.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorPlayer.h"
#include "fight/waves/ActorMgr.h"
#include "skills/bullets/BulletMgr.h"
#include "ui/popups/GameUIPopupQueue.h"

namespace kestrun {

REGISTER_CLASS(UpdateMgr);

bool UpdateMgr::bIsPause() {
    return Instance()._bPause || GameUIPopupQueue::Instance().HasPopup();
}

void UpdateMgr::SetPause(bool value) {
    UpdateMgr& loop = Instance();
    loop._bPause = value;
    loop.funPause(value);
}

void UpdateMgr::EachFrame() {
    if (bIsPause())
        return;
    const float dt = Time::Delta();
    Physics& physics = Use<Physics>();
    timer += dt;
    while (timer >= Time::fixedStep) {
        // What is left carries over: with a step of 0.02, a timer at 0.05 gives two steps and
        // keeps 0.01.
        timer -= Time::fixedStep;
        physics.Step();
    }
    physics.Interpolate(dt, timer);

    if (!GameMgr::bGameRunning())
        return;
    GameMgr::Instance().actorPlayer->IUpdate(dt);
    ActorMgr::Instance()->IUpdate();
    BulletMgr::Instance()->IUpdate();
}

} // namespace kestrun
