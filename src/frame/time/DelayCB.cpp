/*
 * Runs delayed and repeating calls from one list that `Update` walks once a frame. A timer gathers
 * frame time until it reaches its interval, makes its call, and is then re-armed or stopped.
 * Destroying only marks a timer as stopped; the memory is freed at the end of an `Update`, so
 * callbacks can destroy timers in the middle of a pass. Lookups by name skip stopped timers.
 */
#include "frame/time/DelayCB.h"

#include "engine/app/Failures.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"

namespace kestrun {

void TimerEvent::Update() {
    m_currentTimer += m_isIgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // An interval of 0 is reached at the timer's first update.
    m_isDone |= m_currentTimer >= m_timerSpace;
}

void TimerEvent::CompleteTimer() {
    CallBackTimer();
    if (m_repeatCount > once)
        ++m_currentRepeat;
    // `once` is 0 and the counter stays 0, so the timer remains done. `endless` is -1, which the
    // counter never equals, so it is always re-armed. With 3 the counter goes 1, 2, 3, and the
    // third call is the last.
    if (m_currentRepeat != m_repeatCount) {
        m_isDone = false;
        m_currentTimer = 0;
    }
}

void TimerEvent::CallBackTimer() const {
    Guarded(m_callBack);
}

void TimerEvent::ResetTimer() {
    m_currentTimer = 0;
    m_currentRepeat = 0;
}

Ref<TimerEvent> DelayCB::DelayCallBack(float delayTime, Callback<> callBack) {
    return DelayCallBack(delayTime, false, std::move(callBack));
}

Ref<TimerEvent> DelayCB::DelayCallBack(float delayTime, bool isIgnoreTimeScale, Callback<> callBack) {
    return AddTimer(delayTime, isIgnoreTimeScale, TimerEvent::once, {}, std::move(callBack));
}

Ref<TimerEvent> DelayCB::CallBackOfIntervalTimer(float spaceTime, Callback<> callBack, int callBackCount,
                                                 bool isIgnoreTimeScale, std::optional<std::string> timerName) {
    return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, std::move(timerName), std::move(callBack));
}

Ref<TimerEvent> DelayCB::AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                  std::optional<std::string> timerName, Callback<> callBack) {
    // Each timer has its own allocation, so the reference stays good when the list grows, even if
    // a callback adds timers while another timer is being updated.
    TimerEvent& timer = *Use<DelayCB>().m_timers.emplace_back(std::make_unique<TimerEvent>());
    timer.m_timerName = std::move(timerName);
    timer.m_repeatCount = callBackCount;
    timer.m_isIgnoreTimeScale = isIgnoreTimeScale;
    timer.m_callBack = std::move(callBack);
    timer.m_timerSpace = spaceTime;
    return timer;
}

bool DelayCB::GetIsExistTimer(std::string_view timerName) {
    return !Named(timerName).empty();
}

Ref<TimerEvent> DelayCB::GetTimer(std::string_view timerName) {
    if (const auto timers = Named(timerName); !timers.empty())
        return timers.front();
    throw std::out_of_range(fmt::format("Get Timer  Exception not find ->{}<-", timerName));
}

void DelayCB::DestroyTimer(Ref<TimerEvent> timer, bool isCallBack) {
    if (!timer || timer->m_isStop)
        return Log::Error("Timer DestroyTimer error: dont exist timer TimerEvent");
    // Marked before the call, so that a callback which destroys by name or destroys everything
    // does not come back to this timer and call it again.
    timer->m_isStop = true;
    if (isCallBack)
        timer->CallBackTimer();
}

void DelayCB::DestroyTimer(std::string_view timerName, bool isCallBack) {
    // `Named` returns a separate list, so callbacks may add timers without upsetting this loop.
    for (const auto timer : Named(timerName))
        DestroyTimer(timer, isCallBack);
}

void DelayCB::DestroyAllTimer(bool isCallBack) {
    const auto& timers = Use<DelayCB>().m_timers;
    // `count` is the size before any callback ran. Timers that callbacks add during the loop are
    // destroyed too, but without their call; otherwise a callback that adds a new timer each time
    // could keep the loop going forever.
    for (std::size_t i = 0, count = timers.size(); i < timers.size(); ++i) {
        if (!timers[i]->m_isStop)
            DestroyTimer(*timers[i], isCallBack && i < count);
    }
}

void DelayCB::ResetTimer(Ref<TimerEvent> timer) {
    if (!timer || timer->m_isStop)
        return Log::Error("Timer ResetTimer error: dont exist timer TimerEvent");
    timer->ResetTimer();
}

void DelayCB::ResetTimer(std::string_view timerName) {
    for (const auto timer : Named(timerName))
        timer->ResetTimer();
}

void DelayCB::Update() {
    auto& timers = Use<DelayCB>().m_timers;
    // Goes by index because a callback may append to the list, which would invalidate iterators. A
    // timer added this way is reached in the same pass and already receives this frame's time.
    for (std::size_t i = 0; i < timers.size(); ++i) {
        TimerEvent& timer = *timers[i];
        // A callback that tests false can no longer be called, so its timer ends here without a
        // call.
        timer.m_isStop |= !timer.m_callBack;
        if (timer.m_isStop)
            continue;
        timer.Update();
        if (timer.m_isDone) {
            timer.CompleteTimer();
            // `CompleteTimer` has cleared `m_isDone` if more calls are due, so only a finished
            // timer stops.
            timer.m_isStop |= timer.m_isDone;
        }
    }
    // Freed only after the loop, so that indexes and the `timer` reference hold while callbacks
    // run.
    std::erase_if(timers, [](const auto& timer) { return timer->m_isStop; });
}

std::vector<Ref<TimerEvent>> DelayCB::Named(std::string_view timerName) {
    std::vector<Ref<TimerEvent>> found;
    for (const auto& timer : Use<DelayCB>().m_timers) {
        if (!timer->m_isStop && timer->m_timerName == timerName)
            found.push_back(*timer);
    }
    return found;
}

} // namespace kestrun
