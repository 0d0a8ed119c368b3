#pragma once

#include "engine/app/App.h"
#include "engine/base/Callback.h"

#include <optional>
#include <string>

namespace kestrun {

/// One timer of `DelayCB`, which owns it. Times are in seconds.
struct TimerEvent final : Object {
    static constexpr int once = 0;
    static constexpr int endless = -1;

    void Update();
    /// Makes the call, then re-arms the timer or leaves it done. Time beyond the interval is dropped.
    void CompleteTimer();
    void CallBackTimer() const;
    void ResetTimer();

    /// A timer without a name answers to none, not even to "".
    std::optional<std::string> m_timerName;
    /// `once`, `endless` or a number of calls.
    int m_repeatCount = once;
    int m_currentRepeat = 0;
    bool m_isIgnoreTimeScale = false;
    Callback<> m_callBack;
    float m_timerSpace = 0;
    float m_currentTimer = 0;
    bool m_isDone = false;
    /// Ended or destroyed, and waiting to be freed.
    bool m_isStop = false;
};

/// Delayed and repeating calls, advanced once a frame. They outlive scenes, but not their owner or the end of a fight.
/// A callback may add timers and destroy any, its own too.
class DelayCB final : public Service {
public:
    static Ref<TimerEvent> DelayCallBack(float delayTime, Callback<> callBack);
    static Ref<TimerEvent> DelayCallBack(float delayTime, bool isIgnoreTimeScale, Callback<> callBack);
    static Ref<TimerEvent> CallBackOfIntervalTimer(float spaceTime, Callback<> callBack,
                                                   int callBackCount = TimerEvent::endless,
                                                   bool isIgnoreTimeScale = false,
                                                   std::optional<std::string> timerName = {});
    static Ref<TimerEvent> AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                                    std::optional<std::string> timerName, Callback<> callBack);

    static bool GetIsExistTimer(std::string_view timerName);
    /// Throws if no timer has the name.
    static Ref<TimerEvent> GetTimer(std::string_view timerName);
    static void DestroyTimer(Ref<TimerEvent> timer, bool isCallBack = false);
    static void DestroyTimer(std::string_view timerName, bool isCallBack = false);
    static void DestroyAllTimer(bool isCallBack = false);
    static void ResetTimer(Ref<TimerEvent> timer);
    static void ResetTimer(std::string_view timerName);

    static void Update();

private:
    static std::vector<Ref<TimerEvent>> Named(std::string_view timerName);

    std::vector<std::unique_ptr<TimerEvent>> m_timers;
};

} // namespace kestrun
