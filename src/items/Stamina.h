#pragma once

#include <cstdint>
#include <memory>

namespace kestrun {

class CountDown;

/// The rules by which stamina comes back: a point for each period of wall-clock time, also while the game is closed.
class Stamina {
public:
    static constexpr int secondsPerPoint = 600;

    Stamina() = delete;

    /// Regeneration pauses here; rewards and purchases may go beyond.
    static int GetMaxLife();
    /// Credits the periods that have passed. Gives the cool-down to the next point, or null if none is running yet or
    /// stamina was full.
    static std::shared_ptr<CountDown> Regenerate();
    /// Credits the periods that have passed since the last step, which the bar may not have taken: a fight spends
    /// stamina in a scene without one. Starts no cool-down.
    static void BeforeSpend();
    /// Forgets the whole periods that passed while stamina was full, so that they do not refund a spend.
    static void OnSpent();

private:
    static void Credit(CountDown& countDown, std::int64_t missing);
};

} // namespace kestrun
