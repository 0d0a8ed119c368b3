#pragma once

#include "engine/app/App.h"
#include "engine/base/Math.h"

namespace kestrun {

/// A seeded sequence of numbers that is the same on every machine. What is only for show keeps a stream of its own, so
/// that drawing never changes the game.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, but never, 1.
    float Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }
    /// From `min` up to, but never, `max`; `min` if the two are equal.
    int Range(int min, int max);
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The game's one source of chance.
class Random final : public Service {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed) : stream(seed) {}

    static RandomStream& Stream() { return Use<Random>().stream; }
    static float Value() { return Stream().Value(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    /// A position in a list of `size` entries.
    static int Index(std::size_t size) { return Range(0, static_cast<int>(size)); }
    static Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }

private:
    RandomStream stream;
};

} // namespace kestrun
