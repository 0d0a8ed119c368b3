#pragma once

#include "engine/app/App.h"
#include "frame/time/DateTime.h"

#include <unordered_set>

namespace kestrun {

/// The time unit of an id, in ticks of 100 ns.
enum class TimestampStyle : std::int64_t {
    MillSecondTicks = 10'000,
    TenMillSecondTicks = 100'000,
    HundredMillSecondTicks = 1'000'000,
    SecondTicks = 10'000'000,
    FiveSecondTicks = 50'000'000,
    TenSecondTicks = 100'000'000,
    MinutesTicks = 600'000'000,
};

/// Makes the ids of owned heroes: a count of time units followed by random digits. It never gives one twice in a run.
class IdentityGenerator final : public Service {
public:
    static IdentityGenerator& GetInstance() { return Use<IdentityGenerator>(); }

    /// Counts from the start of 2005 on the local clock. `randomLength` is from 1 to 9.
    std::int64_t GetIdentity(TimestampStyle style = TimestampStyle::SecondTicks, int randomLength = 3);
    std::int64_t GetIdentity(int randomLength) { return GetIdentity(TimestampStyle::SecondTicks, randomLength); }
    std::int64_t GetIdentity(DateTime start, TimestampStyle style, int randomLength);
    std::int64_t GetIdentity(DateTime start, std::int64_t unitTicks, int randomLength);

    /// Whole units from `start` to now. Throws unless the unit is positive.
    static std::int64_t GetTimestamp(DateTime start, std::int64_t unitTicks);
    /// A number of at most `length` digits. Throws unless that is from 1 to 9.
    static int GetRandom(int length);

private:
    std::unordered_set<std::int64_t> ht;
};

} // namespace kestrun
