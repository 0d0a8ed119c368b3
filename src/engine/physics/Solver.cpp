/*
 * Wraps a Box2D world without gravity, in which the caller sets each body's velocity and mass,
 * steps, and reads the position back. Bodies and fixtures go out as opaque pointers that are cast
 * back here. During a step Box2D asks the world's filter about pairs and tells it of new contacts,
 * and both calls go on to the referee with the shapes found through the fixtures' user data.
 */
#include "engine/physics/Solver.h"

#include <box2d/box2d.h>

namespace kestrun {
namespace {

constexpr int velocityIterations = 4;
constexpr int positionIterations = 2;
// The header states the stride without including Box2D, so the build stops here if the library's
// own limit differs.
static_assert(Solver::longestStride == b2_maxTranslation);

b2Vec2 Native(Vec2 vector) {
    return {vector.x, vector.y};
}

b2Body* Native(SolverBody* body) {
    return reinterpret_cast<b2Body*>(body);
}

const b2Body* Native(const SolverBody* body) {
    return reinterpret_cast<const b2Body*>(body);
}

// Needs a fixture that was added with a shape: without one the pointer is 0. In a solver with a
// referee, every fixture that can meet another must therefore have an owner.
Shape& Owner(b2Fixture* fixture) {
    return *reinterpret_cast<Shape*>(fixture->GetUserData().pointer);
}

} // namespace

struct Solver::World final : b2ContactFilter, b2ContactListener {
    // This is asked of every pair that comes near, at a time when the shapes themselves have long left the cache:
    // the fixtures carry their owners' layers and whether they keep such lists. Shapes of one body share a solver
    // body, whose fixtures are never paired.
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        const b2Filter& a = first->GetFilterData();
        const b2Filter& b = second->GetFilterData();
        if (!referee->LayersMeet(a.categoryBits, b.categoryBits))
            return false;
        // The group index is a mere flag here, as this override replaces Box2D's own group rule.
        // Indices 0 and 0 collide at once, while 1 and 0 ask the referee to search the lists.
        return (a.groupIndex == 0 && b.groupIndex == 0) || referee->MayTouch(Owner(first), Owner(second));
    }
    void BeginContact(b2Contact* contact) override {
        referee->OnCollision(Owner(contact->GetFixtureA()), Owner(contact->GetFixtureB()));
    }

    Referee* referee = nullptr;
    b2World native{b2Vec2_zero};
    /// Carries every static fixture.
    b2Body* ground = nullptr;
};

Solver::Solver(Referee* referee) : world(std::make_unique<World>()) {
    // A default definition is a static body at the origin, unturned, so an outline in world space
    // can be attached to it as it stands.
    const b2BodyDef ground;
    world->ground = world->native.CreateBody(&ground);
    world->native.SetAllowSleeping(false);
    // Bodies are driven by velocity alone, so there are no forces to clear after a step.
    world->native.SetAutoClearForces(false);
    world->referee = referee;
    // Otherwise Box2D's default filter stays, which lets fixtures with untouched filter data
    // collide.
    if (referee) {
        world->native.SetContactFilter(world.get());
        world->native.SetContactListener(world.get());
    }
}

Solver::~Solver() = default;

void Solver::Step(float seconds, bool swept) {
    world->native.SetContinuousPhysics(swept);
    world->native.Step(seconds, velocityIterations, positionIterations);
}

SolverBody* Solver::AddBody(Vec2 position) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = Native(position);
    // The angle stays 0, so a body's position is all that has to be read back.
    definition.fixedRotation = true;
    return reinterpret_cast<SolverBody*>(world->native.CreateBody(&definition));
}

void Solver::RemoveBody(SolverBody* body) {
    world->native.DestroyBody(Native(body));
}

SolverFixture* Solver::AddFixture(SolverBody* body, const Outline& outline, const FixtureOwner& owner) {
    b2FixtureDef definition;
    definition.friction = 0;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(owner.shape);
    // Only the referee reads the filter of an owned fixture, and it keeps the owner's layer and exceptions there.
    if (owner.shape) {
        // The layer's number itself is stored, not a bit for it, and must fit in 16 bits to come
        // back unchanged in `LayersMeet`.
        definition.filter.categoryBits = static_cast<std::uint16_t>(owner.layer);
        definition.filter.groupIndex = owner.hasExceptions ? 1 : 0;
    }
    // `CreateFixture` copies the shape it is given, so these may live on the stack. The density
    // stays 0, as mass comes from `SetMotion`.
    b2CircleShape circle;
    b2PolygonShape box;
    if (outline.IsCircle()) {
        circle.m_p = Native(outline.centre);
        circle.m_radius = outline.radius;
        definition.shape = &circle;
    } else {
        // A box without thickness would be a polygon without area, so each half size is raised to
        // at least the slop.
        box.SetAsBox(std::max(outline.halfSize.x, b2_linearSlop), std::max(outline.halfSize.y, b2_linearSlop),
                     Native(outline.centre), outline.axis.Angle() * radiansPerDegree);
        definition.shape = &box;
    }
    return reinterpret_cast<SolverFixture*>((body ? Native(body) : world->ground)->CreateFixture(&definition));
}

void Solver::RemoveFixture(SolverFixture* fixture) {
    auto* native = reinterpret_cast<b2Fixture*>(fixture);
    native->GetBody()->DestroyFixture(native);
}

Vec2 Solver::Position(const SolverBody* body) {
    const b2Vec2 position = Native(body)->GetPosition();
    return {position.x, position.y};
}

void Solver::SetPosition(SolverBody* body, Vec2 position) {
    Native(body)->SetTransform(Native(position), 0);
}

Vec2 Solver::Velocity(const SolverBody* body) {
    const b2Vec2 velocity = Native(body)->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Solver::SetMotion(SolverBody* body, Vec2 velocity, float mass) {
    b2Body* native = Native(body);
    // Box2D forgets the mass whenever a fixture is removed.
    if (native->GetMass() != mass) {
        // The centre of mass is the body's origin, and no inertia is needed where nothing turns.
        const b2MassData massData{mass, b2Vec2_zero, 0};
        native->SetMassData(&massData);
    }
    native->SetLinearVelocity(Native(velocity));
}

} // namespace kestrun
