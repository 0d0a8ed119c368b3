#include "frame/profile/IdentityGenerator.h"

#include "engine/app/Random.h"
#include "frame/time/GameTimeHelper.h"

#include <stdexcept>

namespace kestrun {
namespace {

constexpr std::int64_t ticksPerMillisecond = 10'000;
constexpr int longestRandomPart = 9;

} // namespace

std::int64_t IdentityGenerator::GetIdentity(TimestampStyle style, int randomLength) {
    return GetIdentity(DateTime(2005, 1, 1), style, randomLength);
}

std::int64_t IdentityGenerator::GetIdentity(DateTime start, TimestampStyle style, int randomLength) {
    if (randomLength < 1 || randomLength > longestRandomPart)
        throw std::invalid_argument("随机数长度指派错误，长度不能为0或负数");
    int idsPerUnit = 1;
    for (int digit = 0; digit < randomLength; ++digit)
        idsPerUnit *= 10;

    // A taken number gives way to the next free one, if need be of a later time unit.
    std::int64_t id = GetTimestamp(start, style) * idsPerUnit + Random::Range(0, idsPerUnit);
    while (!ht.insert(id).second)
        ++id;
    return id;
}

std::int64_t IdentityGenerator::GetTimestamp(DateTime start, TimestampStyle style) {
    const std::int64_t ticks = (GameTimeHelper::GetDateTime() - start).milliseconds * ticksPerMillisecond;
    return ticks / static_cast<std::int64_t>(style);
}

} // namespace kestrun
