/*
 * Emits short bursts from three shared emitters, moving each one to the event first and skipping
 * it while it is crowded.
 */
#include "fight/hud/FightSparks.h"

#include "engine/animation/Particles.h"
#include "engine/scene/Binder.h"

namespace kestrun {
namespace {

/// For each emitter. More would hide the fight instead of telling it.
constexpr int mostInTheAir = 60;
constexpr int streaksPerHit = 3;
constexpr int glintsPerGem = 2;

void EmitAt(Particles& emitter, Vec2 position, int count) {
    // The limit is tested before the burst, not after: 59 streaks in the air still let 3 more out,
    // making 62.
    if (emitter.Count() >= mostInTheAir)
        return;
    emitter.GetNode().SetWorldPosition(position);
    emitter.Emit(count);
}

} // namespace

REGISTER_CLASS(FightSparks);

void FightSparks::Bind(Binder& layout) {
    layout.Field("hitFlash", hitFlash);
    layout.Field("hitStreaks", hitStreaks);
    layout.Field("gemGlints", gemGlints);
}

void FightSparks::ShowHit(Vec2 position) {
    EmitAt(*hitFlash, position, 1);
    EmitAt(*hitStreaks, position, streaksPerHit);
}

void FightSparks::ShowGemTaken(Vec2 position) {
    EmitAt(*gemGlints, position, glintsPerGem);
}

} // namespace kestrun
