/*
 * Steps a 64-bit state and scrambles it into bits, from which whole numbers and points are drawn.
 */
#include "engine/app/Random.h"

#include <random>

namespace kestrun {

std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    // Taken in 64 bits, as the difference of two ints may not fit in one. `Range(5, 2)` has a span
    // of -3 and gives 5, 4 or 3.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    return span == 0 ? min
                     : static_cast<int>(min + static_cast<std::int64_t>(Bits() % std::abs(span)) * (span < 0 ? -1 : 1));
}

Vec2 RandomStream::InsideUnitCircle() {
    const Vec2 direction = Vec2::FromAngle(Value() * 360);
    // Without the root, points would crowd towards the centre.
    return direction * std::sqrt(Value());
}

Random::Random() : stream(std::random_device()()) {}

} // namespace kestrun
