#pragma once

#include "frame/Singleton.h"

namespace kestrun {

class Particles;

/// The sparks of what happens hundreds of times a second. One emitter for each kind serves the whole fight, so a spark
/// needs no object or timer of its own. It belongs to the fight's scene.
class FightSparks final : public Component {
public:
    static FightSparks& Instance() { return *InstanceSlot<FightSparks>(); }

    void Bind(Binder& layout) override;

    void ShowHit(Vec2 position);
    void ShowGemTaken(Vec2 position);

private:
    void WhenCreated() override { InstanceSlot<FightSparks>() = this; }

    Ref<Particles> hitFlash;
    Ref<Particles> hitStreaks;
    Ref<Particles> gemGlints;
};

} // namespace kestrun
