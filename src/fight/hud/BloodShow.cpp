/*
 * Wires an actor's blood bar to its skill stars: start-up finds the player and hides the sockets
 * that have no follower, and later calls light or darken one star.
 */
#include "fight/hud/BloodShow.h"

#include "engine/app/Log.h"
#include "engine/scene/Binder.h"
#include "fight/actors/ActorPlayer.h"

namespace kestrun {

REGISTER_CLASS(BloodShow);

void BloodShow::Bind(Binder& layout) {
    layout.Fields("followerSocket", traFollowSkillState);
    layout.Fields("star", objStar);
}

void BloodShow::WhenStarted() {
    player = GetNode().FindInParents<ActorPlayer>();
    for (std::size_t i = 0; i < traFollowSkillState.size(); ++i)
        traFollowSkillState[i]->SetActive(player && i < player->vecActorPlayerFollows.size());
}

void BloodShow::SetSkillState(bool on, int index) {
    if (!player)
        return;
    // Layout and team can differ in size, so the index must fit both.
    if (index >= 0 && index < std::ssize(objStar) && index < std::ssize(player->vecActorPlayerFollows))
        objStar[index]->SetActive(on);
    else
        Log::Error("技能位置不对: {}", index);
}

} // namespace kestrun
