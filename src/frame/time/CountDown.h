#pragma once

#include <string>

namespace kestrun {

/// A repeating period of wall-clock seconds, anchored at a start. `CountDownTimerManager` makes it from its saved
/// record, and every change goes to that record too.
class CountDown {
public:
    CountDown(std::string name, std::int64_t startTime, int coolDownTime)
        : Name(std::move(name)), StartTime(startTime), CoolDownTime(coolDownTime) {}

    bool IsTimeUp() const;
    /// Whole periods since the start.
    int GetCoolDownCount() const;
    /// Seconds left of the current period.
    int GetCurrentTime() const;
    /// The same as "mm:ss".
    std::string GetCurrentTimeMS() const;
    std::string GetCurrentTimeHMS() const;
    /// From 0 to 1, through the first period.
    float Pro() const;

    void ResetCoolDownTime(int collDownTime);
    /// Forgets the whole periods that have passed and, with `clearTime`, the part of the current one too.
    void RestarCurrentTime(bool clearTime);
    /// Makes exactly one period have passed.
    void PlayEnd();
    /// Moves the start back by this many hours.
    void DelHouseTime(int house);

private:
    void SetStart(std::int64_t start);

    std::string Name;
    std::int64_t StartTime;
    int CoolDownTime;
};

} // namespace kestrun
