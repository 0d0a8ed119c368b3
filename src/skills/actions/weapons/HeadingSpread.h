#pragma once

#include "skills/Heading.h"

#include <optional>

namespace kestrun {

/// Draws the headings of one shot so that each lies at least 20 degrees below all before it. That soon leaves no room,
/// so callers give up after `maxDraws`.
class HeadingSpread {
public:
    static constexpr int maxDraws = 1000;

    /// Gives nothing if the heading drawn does not fit.
    std::optional<float> Draw() {
        const float heading = RandomHeading();
        if (lowest && *lowest - heading < spacing)
            return std::nullopt;
        return lowest = heading;
    }

private:
    static constexpr float spacing = 20;

    std::optional<float> lowest;
};

} // namespace kestrun
