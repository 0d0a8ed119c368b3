#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <span>
#include <vector>

namespace kestrun {

class ActorBase;
struct ExeActionInfo;

/// What would be on the screen if `centre` were its middle.
Rect ScreenBox(Vec2 centre);
Vec2 ClampedTo(const Rect& box, Vec2 point);
/// A point of the screen box of `origin`, at that heading and at a random distance of up to `reach`.
Vec2 RandomPointOnScreen(Vec2 origin, float heading, float reach);

/// The monsters in the screen box of the shot's caster: at most 32 of them.
std::vector<Ref<ActorBase>> EnemiesOnScreen(const ExeActionInfo& shot);
/// The one of `EnemiesOnScreen` that is nearest to the caster, as `Nearest` would choose it: found without vetting
/// every shape on the screen, which in a crowd takes far longer. It relies on the shapes being where the last physics
/// step left them, as they are while contacts are delivered.
Ref<ActorBase> NearestEnemyOnScreen(const ExeActionInfo& shot);
/// The first wins a tie, and those that are gone are passed over.
Ref<ActorBase> Nearest(std::span<const Ref<ActorBase>> actors, Vec2 point);

} // namespace kestrun
