#pragma once

#include "engine/app/Random.h"
#include "engine/base/Math.h"

namespace kestrun {

// Skills aim by heading, like a compass: degrees clockwise from straight up.

inline Vec2 FromHeading(float degrees) {
    return {std::sin(degrees * radiansPerDegree), std::cos(degrees * radiansPerDegree)};
}

/// From -270 to 90.
inline float HeadingOf(Vec2 direction) {
    return std::atan2(direction.y, -direction.x) * degreesPerRadian - 90;
}

inline float RandomHeading() {
    return Random::Range(0.f, 360.f);
}

/// The heading between neighbours of a ring, in whole degrees, so that the last gap may be wider. 0 for no ring.
constexpr int RingStep(int count) {
    return count == 0 ? 0 : 360 / count;
}

/// A unit vector near `direction`, each of whose parts is first moved at random by up to `amount`.
inline Vec2 Jittered(Vec2 direction, float amount) {
    return Vec2{Random::Range(direction.x - amount, direction.x + amount),
                Random::Range(direction.y - amount, direction.y + amount)}
        .Normalized();
}

/// A random step of up to `reach`; short ones are as likely as long ones.
inline Vec2 RandomOffset(float reach) {
    const Vec2 direction = Jittered({}, 1);
    return direction * Random::Range(0.f, reach);
}

} // namespace kestrun
