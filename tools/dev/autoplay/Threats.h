#pragma once

#include "engine/physics/Outline.h"

#include <vector>

namespace kestrun {

/// Something that hurts the leader on touch, as it stands now.
struct Threat {
    Outline area;
    Vec2 velocity{};
    /// A chaser turns after the leader and keeps only the speed of its velocity.
    bool chases = false;
    /// How much worse it is than a plain monster.
    float weight = 1;
    /// How far the bot would like to stay from it.
    float berth = 1.3f;

    /// The room left between it and a point that the leader reaches in that many seconds.
    float Clearance(Vec2 point, float seconds) const;
};

/// The monsters, shots, poison and warning marks of the running fight that are within `range` of a point.
std::vector<Threat> ThreatsAround(Vec2 centre, float range);

} // namespace kestrun
