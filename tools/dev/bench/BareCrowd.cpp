/*
 * Runs the physics solver alone on copied circles, aiming each body at the goal again before every
 * step and timing only the step itself.
 */
#include "dev/bench/BareCrowd.h"

#include "dev/bench/Meters.h"
#include "engine/app/Time.h"

namespace kestrun {

BareCrowd::BareCrowd(std::span<const Outline> circles, Vec2 goal, float speed) : goal(goal), speed(speed) {
    for (const Outline& circle : circles) {
        bodies.push_back(solver.AddBody(circle.centre));
        // The fixture is centred on the body's own origin, since the body already stands at the
        // circle's centre.
        solver.AddFixture(bodies.back(), Outline::Circle({}, circle.radius));
    }
}

double BareCrowd::Step() {
    constexpr float mass = 1;
    for (SolverBody* body : bodies)
        Solver::SetMotion(body, (goal - Solver::Position(body)).Normalized() * speed, mass);
    return MillisecondsFor([this] { solver.Step(Time::fixedStep); });
}

} // namespace kestrun
