#pragma once

#include "engine/app/App.h"

namespace kestrun {

/// The device's wall clock and time zone.
class Clock : public Service {
public:
    /// Since 1970.
    virtual std::int64_t UtcMilliseconds() const;
    /// What the local time is ahead of UTC at that moment; it changes with daylight saving.
    virtual int LocalOffsetSeconds(std::int64_t utcSeconds) const;
};

/// A clock for repeatable runs: it moves with the frames, and whenever it is told to.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(std::int64_t utcMilliseconds, int localOffsetSeconds = 0)
        : start(utcMilliseconds), offset(localOffsetSeconds) {}

    std::int64_t UtcMilliseconds() const override;
    int LocalOffsetSeconds(std::int64_t) const override { return offset; }
    /// May be negative.
    void Move(std::int64_t milliseconds) { start += milliseconds; }

private:
    std::int64_t start;
    int offset;
};

} // namespace kestrun
