#pragma once

#include "frame/Singleton.h"

namespace kestrun {

/// Runs an action after a short wait. The wait outlives scenes and fights and cannot be cancelled; only the end of the
/// action's owner drops it.
class CoroutineMgr final : public SingletonBase<CoroutineMgr> {
public:
    /// Tests `checkFun` now and then every frame, or every `space` seconds.
    static void WaitForCheckFun(std::function<bool()> checkFun, Callback<> Complete, float space = 0);
    static void WaitForFrameEnd(Callback<> action);
    static void WaitForFixedUpdate(Callback<> action);
    static void WaitForSeconds(float sec, Callback<> action);
};

} // namespace kestrun
