#include "skills/actions/monsters/MonsterMove.h"

#include "engine/app/Time.h"
#include "engine/tween/Tween.h"
#include "fight/actors/ActorBase.h"

namespace kestrun {

void MonsterMove::TakeOver(ActorBase& monster) {
    End();
    caster = monster;
    SetEnabled(true);
}

void MonsterMove::EndWarning() {
    if (const EffectMgr::Handle ending = std::exchange(warning, nullptr))
        ending->CompleteIfPlaying();
}

void MonsterMove::EachFrameLate() {
    if (!caster || caster->bDeath)
        return End();
    Advance(Time::Delta());
}

void MonsterMove::WhenDisabled() {
    if (!caster)
        return;
    Tweens::Kill(this);
    EndWarning();
    Restore();
    // The pool may bring the node back as another monster before this component has had a frame to switch itself off.
    caster = nullptr;
}

} // namespace kestrun
