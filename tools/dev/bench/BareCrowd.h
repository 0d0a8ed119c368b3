#pragma once

#include "engine/physics/Solver.h"

#include <span>
#include <vector>

namespace kestrun {

/// The yardstick for a fight's tick: circles that press towards one point, in a solver with the game's settings and
/// with no game around it.
class BareCrowd {
public:
    /// `speed` is in units a second.
    BareCrowd(std::span<const Outline> circles, Vec2 goal, float speed);

    /// Gives the milliseconds that the solver took. The steering is not counted.
    double Step();

private:
    Solver solver;
    std::vector<SolverBody*> bodies;
    Vec2 goal;
    float speed;
};

} // namespace kestrun
