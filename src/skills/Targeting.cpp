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
/// Of the first circle that `NearestOnScreen` tries: in a thick crowd it holds the candidates, and in a thin one the
/// circles soon reach the screen's edges.
constexpr float firstRadius = 3;

using Candidates = std::array<Ref<Shape>, maxCandidates>;

bool AllCentresWithin(std::span<const Ref<Shape>> shapes, Vec2 centre, float radius) {
    return std::ranges::all_of(shapes, [&](const Ref<Shape> shape) {
        return (shape->WorldOutline().centre - centre).SquaredLength() < radius * radius;
    });
}

/// Fills `found` with the shapes that a query of the whole screen would give, though perhaps in another order. A query
/// keeps those whose centres are nearest. So once a circle within the screen is full of shapes that all have their
/// centres inside it, no shape that it missed could have beaten them.
int NearestOnScreen(const Rect& screen, LayerMask layers, Candidates& found) {
    Physics& physics = Use<Physics>();
    const Vec2 centre = screen.Centre();
    const float widest = std::min(screen.Size().x, screen.Size().y) / 2;
    for (float radius = firstRadius; radius < widest; radius *= 2) {
        const int count = physics.OverlapCircle(centre, radius, layers, found);
        if (count == static_cast<int>(found.size()) && AllCentresWithin(found, centre, radius))
            return count;
    }
    return physics.OverlapBox(centre, screen.Size(), layers, found);
}

/// The actors of the shapes, less the shot's caster.
std::vector<Ref<ActorBase>> EnemiesAmong(std::span<const Ref<Shape>> shapes, const ExeActionInfo& shot) {
    std::vector<Ref<ActorBase>> enemies;
    enemies.reserve(shapes.size());
    for (const Ref<Shape> shape : shapes) {
        if (ActorBase* actor = shape->GetNode().TryGet<ActorBase>(); actor && actor != &shot.Caster())
            enemies.push_back(actor);
    }
    return enemies;
}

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
    Candidates hit;
    const int count = Use<Physics>().OverlapBox(screen.Centre(), screen.Size(), shot.iEnemyLayerMask, hit);
    return EnemiesAmong(std::span(hit).first(count), shot);
}

Ref<ActorBase> NearestEnemyOnScreen(const ExeActionInfo& shot) {
    const Vec2 origin = shot.Caster().Position();
    Candidates hit;
    const int count = NearestOnScreen(ScreenBox(origin), shot.iEnemyLayerMask, hit);
    return Nearest(EnemiesAmong(std::span(hit).first(count), shot), origin);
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
