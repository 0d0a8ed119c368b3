#pragma once

#include "frame/Singleton.h"

namespace kestrun {

/// Something that watches the clock, such as a daily reset.
class ITimeUpdateAble {
public:
    virtual ~ITimeUpdateAble() = default;
    virtual void OnTrack() = 0;
    /// True to be removed after this tick.
    virtual bool IsEnd() { return false; }
};

/// Ticks each tracker when it is added, and then every 10 or 60 seconds. It keeps the trackers alive.
class GameTimeMgr final : public SingletonBase<GameTimeMgr> {
public:
    using Tracker = std::shared_ptr<ITimeUpdateAble>;

    void AddTenSUpdater(Tracker timeUpdateAble) { Add(tenSeconds, std::move(timeUpdateAble)); }
    void AddMinUpdater(Tracker timeUpdateAble) { Add(minute, std::move(timeUpdateAble)); }
    void RemoveTenSUpdater(const Tracker& timeUpdateAble) { RemoveFrom(tenSeconds, timeUpdateAble); }
    void RemoveMinUpdater(const Tracker& timeUpdateAble) { RemoveFrom(minute, timeUpdateAble); }
    /// Ticks every tracker now, and removes none.
    void InvokeAll();

    /// Skips the periodic ticks. While one account's save is being swapped for another's, a tracker would write the
    /// old account's state into the new store.
    void SetHeld(bool value) { held = value; }

private:
    struct Schedule {
        std::string_view name;
        float seconds;
        std::vector<Tracker> trackers;
    };

    void Add(Schedule& schedule, Tracker tracker);
    void RemoveFrom(Schedule& schedule, const Tracker& tracker);
    void Tick(Schedule& schedule);

    Schedule tenSeconds{"TenSUpdate", 10, {}};
    Schedule minute{"MinUpdate", 60, {}};
    bool held = false;
};

/// Sends `EMCommonEvent::DailyRefresh` when the day changes. The game does not add it: it shares its day key with the
/// tasks, and would swallow their daily reset.
class DayRefreshUpdate final : public ITimeUpdateAble {
public:
    static constexpr std::string_view dayKey = "GameTimerRefreshDaily";

    void OnTrack() override;
};

} // namespace kestrun
