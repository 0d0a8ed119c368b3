/*
 * Reads time and zone from the system, or derives the time from the frames for the stepped clock.
 */
#include "engine/app/Clock.h"

#include "engine/app/Time.h"

#include <chrono>
#include <ctime>

namespace kestrun {

std::int64_t Clock::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clock::LocalOffsetSeconds(std::int64_t utcSeconds) const {
    const std::time_t moment = utcSeconds;
    std::tm local{};
    // One hour ahead of UTC gives 3600; a moment that cannot be converted gives 0.
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::int64_t SteppedClock::UtcMilliseconds() const {
    return start + static_cast<std::int64_t>(Time::UnscaledElapsed() * 1000);
}

} // namespace kestrun
