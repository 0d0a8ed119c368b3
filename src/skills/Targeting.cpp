#include "skills/Targeting.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "fight/actors/ActorBase.h"
#include "fight/camera/ScreenBoder.h"
#include "skills/ExeActionInfo.h"
#include "skills/Heading.h"

namespace kestrun {
namespace {

constexpr std::size_t maxCandidates = 32;

} // namespace

Rect ScreenBox(Vec2 centre) {
    const ScreenBoder& border = ScreenBoder::Instance();
    return Rect::Around(centre, Vec2{border.fWDistance, border.fHDistance} * 2);
}

Vec2 ClampedTo(const Rect& box, Vec2 point) {
    return {std::clamp(point.x, box.min.x, box.max.x), std::clamp(point.y, box.min.y, box.max.y)};
}

Vec2 RandomPointOnScreen(Vec2 origin, float heading, float reach) {
    return ClampedTo(ScreenBox(origin), origin + FromHeading(heading) * Random::Range(0.f, reach));
}

std::vector<Ref<ActorBase>> EnemiesOnScreen(const ExeActionInfo& shot) {
    const Rect screen = ScreenBox(shot.Caster().Position());
    std::array<Ref<Shape>, maxCandidates> hit;
    const int count = Use<Physics>().OverlapBox(screen.Centre(), screen.Size(), shot.iEnemyLayerMask, hit);
    std::vector<Ref<ActorBase>> enemies;
    enemies.reserve(count);
    for (const Ref<Shape> shape : std::span(hit).first(count)) {
        if (ActorBase* actor = shape->GetNode().TryGet<ActorBase>(); actor && actor != &shot.Caster())
            enemies.push_back(actor);
    }
    return enemies;
}

Ref<ActorBase> Nearest(std::span<const Ref<ActorBase>> actors, Vec2 point) {
    Ref<ActorBase> nearest;
    for (const Ref<ActorBase> actor : actors) {
        if (actor && (!nearest || Distance(actor->Position(), point) < Distance(nearest->Position(), point)))
            nearest = actor;
    }
    return nearest;
}

} // namespace kestrun
