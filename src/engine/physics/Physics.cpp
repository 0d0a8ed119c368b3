#include "engine/physics/Physics.h"

#include "engine/app/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Lookahead.h"
#include "engine/scene/Scene.h"

namespace kestrun {
namespace {

/// In world units. A longer move, as after a slow frame, could carry a body through a fence.
constexpr float longestUnsweptMove = 0.3f;
// How many bodies ahead, and how much of each, the solver's side is fetched from memory.
constexpr std::size_t solverBodyLead = 6;
constexpr std::size_t solverBodyBytes = 192;

} // namespace

// A body placed by hand since the last frame takes up its new place before its shapes are read, which happens as each
// solid shape is refreshed, or, for a body that carries none, as the step begins.
void Physics::Step() {
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        LookAhead(index, shapes.size(), [&](std::size_t place) { return shapes[place]; });
        // A solid shape reads its body too, which lies elsewhere and is known once the shape has been fetched.
        if (const std::size_t ahead = index + lookahead::nodeLead; ahead < shapes.size() && shapes[ahead]->carrier)
            Prefetch(shapes[ahead]->carrier, sizeof(Body));
        Refresh(*shapes[index]);
    }
    Solve();
    FillGrid();
    FindTriggerOverlaps();
    contacts.Deliver();
}

void Physics::Interpolate(float frameSeconds, float unsteppedSeconds) {
    secondsSinceSteppedFrame = std::exchange(frameHasStepped, false) ? 0 : secondsSinceSteppedFrame + frameSeconds;
    // A body's place is `age` seconds old, and its node showed a step before the last frame. A free body's place is as
    // old as the last step. A steered body has made all the moves asked for up to the last frame that stepped.
    const auto shareAt = [frameSeconds](float age) {
        const float gap = frameSeconds + Time::fixedStep - age;
        return gap > frameSeconds ? frameSeconds / gap : 1;
    };
    const float freeShare = shareAt(unsteppedSeconds);
    const float steeredShare = shareAt(secondsSinceSteppedFrame);
    ForEachAhead(bodies, [=](Body& body) { body.Show(body.isSteered ? steeredShare : freeShare); });
}

LayerMask Physics::Mask(std::string_view layerName) {
    return 1u << Use<Scene>().LayerId(layerName);
}

void Physics::IgnoreLayers(std::string_view first, std::string_view second) {
    ignoredLayers[Use<Scene>().LayerId(first)] |= Mask(second);
    ignoredLayers[Use<Scene>().LayerId(second)] |= Mask(first);
    // The solver asks whether two fixtures may touch only when they first come near.
    for (Shape* shape : shapes)
        DropFixture(*shape);
}

int Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers, std::span<Ref<Shape>> found) {
    return Overlap(Outline::Circle(centre, radius), layers, found);
}

int Physics::OverlapBox(Vec2 centre, Vec2 size, LayerMask layers, std::span<Ref<Shape>> found) {
    return Overlap(Outline::Box(centre, {std::abs(size.x), std::abs(size.y)}), layers, found);
}

bool Physics::AnyInCircle(Vec2 centre, float radius, LayerMask layers) const {
    bool any = false;
    grid.ForEachOverlap(Outline::Circle(centre, radius), layers,
                        [&](const OutlineGrid::Entry& entry) { any = any || Contacts::Living(placed[entry.id].life); });
    return any;
}

int Physics::Overlap(const Outline& area, LayerMask layers, std::span<Ref<Shape>> found) {
    candidates.clear();
    grid.ForEachOverlap(area, layers, [&](const OutlineGrid::Entry& entry) {
        if (Contacts::Living(placed[entry.id].life))
            candidates.push_back({(entry.outline.centre - area.centre).SquaredLength(), entry.id});
    });
    const std::size_t count = std::min(candidates.size(), found.size());
    if (count < candidates.size())
        std::ranges::nth_element(candidates, candidates.begin() + static_cast<std::ptrdiff_t>(count), std::less<>());
    for (std::size_t index = 0; index < count; ++index)
        found[index] = placed[candidates[index].index].life.shape;
    return static_cast<int>(count);
}

void Physics::Add(Body& body) {
    body.place = bodies.size();
    bodies.push_back(&body);
}

void Physics::Remove(Body& body) {
    bodies.back()->place = body.place;
    bodies[body.place] = bodies.back();
    bodies.pop_back();
    if (!body.solverBody)
        return;
    while (!body.carried.empty())
        DropFixture(*body.carried.back());
    solver.RemoveBody(std::exchange(body.solverBody, nullptr));
}

void Physics::Add(Shape& shape) {
    shape.handle = shape;
    shape.life = ++lastLife;
    shape.hasLookedForBody = false;
    shape.place = shapes.size();
    shapes.push_back(&shape);
}

void Physics::Remove(Shape& shape) {
    shape.life = 0;
    shapes.back()->place = shape.place;
    shapes[shape.place] = shapes.back();
    shapes.pop_back();
    DropFixture(shape);
}

// Shapes are read at the step rather than when they are switched on, because a spawner switches an object on first and
// then parents, places and scales it.
void Physics::Refresh(Shape& shape) {
    const Node& node = shape.GetNode();
    if (!std::exchange(shape.hasLookedForBody, true))
        shape.body = node.FindInParents<Body>();
    shape.RefreshListeners();
    if (std::exchange(shape.layer, node.layer) != node.layer || shape.isTrigger)
        DropFixture(shape);
    if (!shape.isTrigger)
        RefreshFixture(shape);
}

void Physics::RefreshFixture(Shape& shape) {
    // A fixture's carrier runs, and is the shape's body: a body's fixtures go when it stops. Asking the handle instead
    // would read the table of all objects at a scattered place.
    Body* carrier = shape.carrier ? shape.carrier : shape.body && shape.body->IsRunning() ? shape.body.Get() : nullptr;
    if (carrier)
        carrier->AdoptPlacement();
    Outline outline = shape.WorldOutline();
    if (carrier)
        outline.centre -= carrier->written;
    if (shape.fixture && shape.carrier == carrier && outline.Resembles(shape.fixtureOutline))
        return;

    DropFixture(shape);
    if (carrier) {
        if (!carrier->solverBody)
            carrier->solverBody = solver.AddBody(carrier->position);
        carrier->carried.push_back(&shape);
    }
    shape.fixture = solver.AddFixture(carrier ? carrier->solverBody : nullptr, outline,
                                      {.shape = &shape, .layer = shape.layer, .hasExceptions = !shape.ignored.empty()});
    shape.carrier = carrier;
    shape.fixtureOutline = outline;
}

void Physics::DropFixture(Shape& shape) {
    if (!shape.fixture)
        return;
    solver.RemoveFixture(std::exchange(shape.fixture, nullptr));
    if (Body* carrier = std::exchange(shape.carrier, nullptr))
        std::erase(carrier->carried, &shape);
}

void Physics::Solve() {
    bool swept = false;
    ForEachAhead(bodies, [&](Body& body) {
        if (const std::size_t ahead = body.place + solverBodyLead; ahead < bodies.size())
            Prefetch(bodies[ahead]->solverBody, solverBodyBytes);
        const Vec2 move = body.BeginStep(Time::fixedStep, !frameHasStepped);
        swept = swept || move.SquaredLength() > longestUnsweptMove * longestUnsweptMove;
    });
    frameHasStepped = true;
    solver.Step(Time::fixedStep, swept);
    ForEachAhead(bodies, [](Body& body) { body.EndStep(); });
}

void Physics::FillGrid() {
    grid.Clear();
    placed.clear();
    placedTriggers.clear();
    ForEachAhead(shapes, [this](Shape& shape) {
        const auto index = static_cast<std::uint32_t>(placed.size());
        const Outline outline = shape.WorldOutline();
        grid.Add(index, outline, 1u << shape.layer);
        placed.push_back({Contacts::LifeOf(shape), shape.isTrigger, !shape.listeners.empty()});
        if (shape.isTrigger)
            placedTriggers.push_back({index, outline});
    });
    grid.Build();
}

void Physics::FindTriggerOverlaps() {
    for (const PlacedTrigger& placedTrigger : placedTriggers) {
        const std::uint32_t index = placedTrigger.index;
        Shape& trigger = *shapes[index];
        grid.ForEachOverlap(placedTrigger.outline, ~ignoredLayers[trigger.layer], [&](const OutlineGrid::Entry& entry) {
            const Placed& other = placed[entry.id];
            const bool isFoundFromOtherSide = other.isTrigger && entry.id <= index;
            if (!isFoundFromOtherSide && (other.listens || placed[index].listens) &&
                MayTouch(trigger, *shapes[entry.id]))
                contacts.AddOverlap(trigger, *shapes[entry.id]);
        });
    }
}

bool Physics::LayersMeet(int first, int second) const {
    return !(ignoredLayers[first] >> second & 1);
}

bool Physics::MayTouch(const Shape& first, const Shape& second) const {
    const bool shareBody = first.body && first.body == second.body;
    return !shareBody && !(ignoredLayers[first.layer] >> second.layer & 1) && !first.Ignores(second);
}

void Physics::OnCollision(Shape& first, Shape& second) {
    if (!first.listeners.empty() || !second.listeners.empty())
        contacts.AddCollision(first, second);
}

} // namespace kestrun
