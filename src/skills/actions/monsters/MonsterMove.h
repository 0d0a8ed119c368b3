#pragma once

#include "engine/scene/Component.h"
#include "skills/effects/EffectMgr.h"

namespace kestrun {

class ActorBase;

/// A skill that steers the monster on its node, behind a warning on the ground. It runs after the monster's own step,
/// which it overrules, and ends early when the monster dies or leaves the field. It then stays, switched off, for the
/// next cast.
class MonsterMove : public Component {
protected:
    /// Ends the move that is under way, if any.
    void TakeOver(ActorBase& monster);
    void End() { SetEnabled(false); }
    /// Null once the warning's time is up.
    Node* Warning() const { return warning ? warning->objFX.Get() : nullptr; }
    void EndWarning();

    virtual void Advance(float dt) = 0;
    /// Undoes whatever a move that was cut short has left on the monster.
    virtual void Restore() {}

    Ref<ActorBase> caster;
    EffectMgr::Handle warning;

private:
    void WhenDisabled() override;
    void EachFrameLate() override;
};

} // namespace kestrun
