#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace kestrun {

/// Decides where the bot pushes the joystick: towards the best thing to pick up, or else the nearest monster, by the
/// heading that is least likely to hurt. It remembers what it could not reach, so keep one for a whole fight.
class Pilot {
public:
    /// A unit vector.
    Vec2 Heading();

private:
    struct Errand {
        Vec2 place;
        /// The time at which it is given up, or tried again.
        double until = 0;
    };

    Vec2 Goal(Vec2 leader);
    bool IsShunned(Vec2 place) const;

    std::optional<Errand> errand;
    std::vector<Errand> shunned;
    Vec2 course;
};

} // namespace kestrun
