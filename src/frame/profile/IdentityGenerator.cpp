/*
 * Builds an id by placing random decimal digits behind a count of time units. The overloads lead
 * to the one that takes a unit in ticks, which also records each id so that a repeat can be
 * noticed.
 */
#include "frame/profile/IdentityGenerator.h"

#include "engine/app/Random.h"
#include "frame/time/GameTimeHelper.h"

#include <stdexcept>

namespace kestrun {
namespace {

constexpr std::int64_t ticksPerMillisecond = 10'000;
// A power of ten with ten digits' room would no longer fit the `int` returned below.
constexpr int longestRandomPart = 9;

// Length 3 gives 1000, used both to shift the time count and to bound the random part.
int NumbersOfLength(int length) {
    if (length < 1 || length > longestRandomPart)
        throw std::invalid_argument("随机数长度指派错误，长度不能为0或负数");
    int count = 1;
    for (int digit = 0; digit < length; ++digit)
        count *= 10;
    return count;
}

} // namespace

std::int64_t IdentityGenerator::GetIdentity(TimestampStyle style, int randomLength) {
    return GetIdentity(DateTime(2005, 1, 1), style, randomLength);
}

std::int64_t IdentityGenerator::GetIdentity(DateTime start, TimestampStyle style, int randomLength) {
    return GetIdentity(start, static_cast<std::int64_t>(style), randomLength);
}

std::int64_t IdentityGenerator::GetIdentity(DateTime start, std::int64_t unitTicks, int randomLength) {
    // With 5000 units, length 3 and random part 42, the id is 5000042.
    std::int64_t id = GetTimestamp(start, unitTicks) * NumbersOfLength(randomLength) + GetRandom(randomLength);
    // A taken number gives way to the next free one, if need be of a later time unit.
    while (!ht.insert(id).second)
        ++id;
    return id;
}

std::int64_t IdentityGenerator::GetTimestamp(DateTime start, std::int64_t unitTicks) {
    if (unitTicks <= 0)
        throw std::invalid_argument("时间戳刻度样式精度值不符，不能为0或负数");
    // Multiplies before dividing, so part units are dropped only once: 1500 ms in units of a
    // second give 1.
    return (GameTimeHelper::GetDateTime() - start).milliseconds * ticksPerMillisecond / unitTicks;
}

int IdentityGenerator::GetRandom(int length) {
    return Random::Range(0, NumbersOfLength(length));
}

} // namespace kestrun
