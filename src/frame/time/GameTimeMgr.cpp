/*
 * Calls trackers on two schedules, each driven by one repeating invocation that starts with its
 * first tracker and is cancelled with its last. A tracker is also called at once when added. While
 * `held` is set, periodic ticks do nothing, but `Add` and `InvokeAll` still call trackers.
 */
#include "frame/time/GameTimeMgr.h"

#include "engine/app/Failures.h"
#include "engine/routines/Invocations.h"
#include "frame/events/GlobalEvent.h"
#include "frame/time/GameTimeHelper.h"

namespace kestrun {

REGISTER_CLASS(GameTimeMgr);

void GameTimeMgr::InvokeAll() {
    for (const Schedule* schedule : {&minute, &tenSeconds}) {
        // Loops over a copy, because `OnTrack` may add or remove trackers.
        for (const Tracker& tracker : std::vector(schedule->trackers))
            tracker->OnTrack();
    }
}

void GameTimeMgr::Add(Schedule& schedule, Tracker tracker) {
    if (schedule.trackers.empty())
        Invocations::InvokeRepeating(schedule.seconds, schedule.seconds, {this, [this, &schedule] { Tick(schedule); }},
                                     schedule.name);
    schedule.trackers.push_back(tracker);
    tracker->OnTrack();
}

void GameTimeMgr::RemoveFrom(Schedule& schedule, const Tracker& tracker) {
    if (const auto found = std::ranges::find(schedule.trackers, tracker); found != schedule.trackers.end())
        schedule.trackers.erase(found);
    if (schedule.trackers.empty())
        Invocations::Cancel(this, schedule.name);
}

void GameTimeMgr::Tick(Schedule& schedule) {
    if (held)
        return;
    // Also a copy, newest tracker first, since the loop itself removes ended ones. A tracker
    // removed by another during the tick is still called this once.
    for (const Tracker& tracker : std::vector(schedule.trackers.rbegin(), schedule.trackers.rend())) {
        Guarded([&] { tracker->OnTrack(); });
        if (tracker->IsEnd())
            RemoveFrom(schedule, tracker);
    }
}

void DayRefreshUpdate::OnTrack() {
    if (GameTimeHelper::TakeNewDay(dayKey))
        GlobalEvent::DispatchEvent(EMCommonEvent::DailyRefresh);
}

} // namespace kestrun
