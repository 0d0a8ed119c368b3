#pragma once

#include "fight/actors/ActorBase.h"

namespace kestrun {

class Animator;

/// An air-drop crate, which a hero's hit opens for one pick-up. The map takes it from the pool, places it and clears
/// `bDeath`; it is never set up, ticked or registered.
class ActorKongTou final : public ActorBase {
public:
    void Bind(Binder& layout) override;
    void Init(const ActorInfo&) override {}
    void IUpdate(float) override {}
    void DoDamage(DamageInfo& info) override;
    void OnDeath() override;
    void OnOutside() override { SetActive(false); }

private:
    Ref<Animator> lid;
};

} // namespace kestrun
