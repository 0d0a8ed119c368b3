/*
 * Runs callbacks after a wait or once a condition holds, with routines started on one shared
 * instance instead of the caller's component.
 */
#include "frame/time/CoroutineMgr.h"

namespace kestrun {
namespace {

Routine RunAfter(Wait wait, Callback<> action) {
    co_await wait;
    action();
}

Routine WaitCheckFun(std::function<bool()> check, Callback<> complete, float space) {
    // The check usually reads the owner, so it must not run once that is gone.
    while (complete && !check())
        co_await Wait::Seconds(space);
    complete();
}

} // namespace

REGISTER_CLASS(CoroutineMgr);

void CoroutineMgr::WaitForCheckFun(std::function<bool()> checkFun, Callback<> Complete, float space) {
    // A condition that already holds completes before this call returns. Otherwise it is polled:
    // with a `space` of 0.5, one that turns true after 1.2 seconds is noticed at about 1.5.
    if (checkFun())
        Complete();
    else
        Instance().StartRoutine(WaitCheckFun(std::move(checkFun), std::move(Complete), space));
}

void CoroutineMgr::WaitForFrameEnd(Callback<> action) {
    Instance().StartRoutine(RunAfter(Wait::FrameEnd(), std::move(action)));
}

void CoroutineMgr::WaitForFixedUpdate(Callback<> action) {
    Instance().StartRoutine(RunAfter(Wait::FixedStep(), std::move(action)));
}

void CoroutineMgr::WaitForSeconds(float sec, Callback<> action) {
    Instance().StartRoutine(RunAfter(Wait::Seconds(sec), std::move(action)));
}

} // namespace kestrun
