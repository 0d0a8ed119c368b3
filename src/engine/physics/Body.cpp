/*
 * Keeps a body's own `position`, the solver's copy of it and the node in agreement. In a step,
 * BeginStep turns forces, gravity, drag and the waiting move into one motion, and EndStep takes
 * the outcome to the node; Show later draws the node from `shown` towards `position`. `written`
 * holds what the body last left on the node, so a node that differs was placed by someone else,
 * and AdoptPlacement lets that placement win.
 */
#include "engine/physics/Body.h"

#include "engine/app/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Solver.h"
#include "engine/scene/Binder.h"

namespace kestrun {
namespace {

constexpr float tinyMass = 0.0001f;
constexpr Vec2 gravity{0, -9.81f};
/// A body shown this close to its place is shown right on it.
constexpr float invisibleLag = 0.0001f;

} // namespace

REGISTER_CLASS(Body);

void Body::Bind(Binder& layout) {
    layout.Value("mass", mass);
    layout.Value("gravityScale", gravityScale);
    layout.Value("drag", drag);
}

void Body::CopyState(const Component& original) {
    const auto& other = static_cast<const Body&>(original);
    mass = other.mass;
    gravityScale = other.gravityScale;
    drag = other.drag;
}

Vec2 Body::Position() const {
    if (!IsRunning() || WasPlacedByHand())
        return GetNode().WorldPosition();
    // Counting the waiting move lets a second MoveTo replace the first: from 0, MoveTo 3 and then
    // 5 adds 3 and 2, not 3 and 5.
    return position + move.value_or(Vec2{});
}

void Body::SetPosition(Vec2 point) {
    WriteToNode(point);
    position = shown = point;
    move.reset();
    hasJumped = true;
}

void Body::MoveBy(Vec2 offset) {
    AdoptPlacement();
    const double now = Time::Elapsed();
    // A move that has waited longer than a step can take was asked for during a pause. Were such moves to add up, the
    // body would leap when the pause ends.
    if (move && now - moveTime <= 2 * Time::fixedStep + Time::Delta()) {
        *move += offset;
    } else {
        move = offset;
        moveTime = now;
    }
}

void Body::WhenEnabled() {
    position = shown = written = GetNode().WorldPosition();
    Use<Physics>().Add(*this);
}

void Body::WhenDisabled() {
    Use<Physics>().Remove(*this);
    velocity = force = {};
    move.reset();
}

void Body::AdoptPlacement() {
    if (!WasPlacedByHand())
        return;
    position = shown = written = GetNode().WorldPosition();
    move.reset();
    hasJumped = true;
}

Vec2 Body::BeginStep(float seconds, bool isFramesFirst) {
    // A body that carries a solid shape took up its place when the shape was refreshed.
    if (carried.empty())
        AdoptPlacement();
    const float realMass = std::max(mass, tinyMass);
    velocity += (std::exchange(force, {}) / realMass + gravity * gravityScale) * seconds;
    // Dividing keeps the factor between 0 and 1 however strong the drag. At drag 100 and a step of
    // 0.02 it is 1/3, where 1 - drag * seconds would be -1 and reverse the body.
    velocity *= 1 / (1 + drag * seconds);
    isMoving = move.has_value();
    // Later steps of the same frame find the move already used up, so only a frame's first step
    // may clear this.
    isSteered = isMoving || (isSteered && !isFramesFirst);
    const Vec2 wanted = std::exchange(move, {}).value_or(Vec2{});
    if (carried.empty()) {
        // The solver takes no part in this motion, so it must be given the position once the body
        // carries a shape again.
        hasJumped = true;
        position += isMoving ? wanted : velocity * seconds;
        return {};
    }

    const Vec2 stride = MoveTowards({}, wanted, Solver::longestStride);
    if (stride != wanted) {
        move = wanted - stride;
        // A fresh time lets the next MoveBy add to the remainder instead of discarding it as
        // stale.
        moveTime = Time::Elapsed();
    }
    if (std::exchange(hasJumped, false))
        Solver::SetPosition(solverBody, position);
    Solver::SetMotion(solverBody, isMoving ? stride / seconds : velocity, realMass);
    return stride;
}

void Body::EndStep() {
    if (!carried.empty()) {
        position = Solver::Position(solverBody);
        // The speed of a move is not kept, or the body would coast on after it.
        if (!isMoving)
            velocity = Solver::Velocity(solverBody);
    }
    WriteToNode(position);
}

void Body::Show(float share) {
    AdoptPlacement();
    const bool hasArrived = (position - shown).SquaredLength() < invisibleLag * invisibleLag;
    shown = hasArrived ? position : Lerp(shown, position, share);
    WriteToNode(shown);
}

void Body::WriteToNode(Vec2 point) {
    Node& own = GetNode();
    if (point != own.WorldPosition())
        own.SetWorldPosition(point);
    // WasPlacedByHand compares exactly, so this stores what the node reports, which rounding may
    // set apart from `point`.
    written = own.WorldPosition();
}

} // namespace kestrun
