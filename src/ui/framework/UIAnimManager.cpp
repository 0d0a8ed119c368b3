/*
 * Plays a window's enter, pause or exit animation as a routine. The three Start methods differ in
 * the Kind they pass to Start, which stops the old animation, announces the new one and keeps its
 * handle in the window. Run waits for the animation, then sends the completion event, calls the
 * hook, sets the final status and calls `done`.
 */
#include "ui/framework/UIAnimManager.h"

#include "engine/app/Failures.h"
#include "ui/framework/UISystemEvent.h"

namespace kestrun {

REGISTER_CLASS(UIAnimManager);

using Status = UIWindowBase::WindowStatus;

struct UIAnimManager::Kind {
    UIEvent started;
    UIEvent completed;
    Routine (UIWindowBase::*animate)();
    void (UIWindowBase::*onComplete)();
    Status result;
};

void UIAnimManager::StartEnterAnim(UIWindowBase& window, Callback<> done) {
    window.windowStatus = Status::OpenAnim;
    window.Show();
    Start(window,
          {UIEvent::OnStartEnterAnim, UIEvent::OnCompleteEnterAnim, &UIWindowBase::EnterAnim,
           &UIWindowBase::OnCompleteEnterAnim, Status::Open},
          std::move(done));
}

void UIAnimManager::StartPauseAnim(UIWindowBase& window) {
    Start(window,
          {UIEvent::OnStartPauseAnim, UIEvent::OnCompletePauseAnim, &UIWindowBase::PauserAnim,
           &UIWindowBase::OnCompletePauserAnim, Status::Pause},
          {});
}

// Does not set a status for the animation itself, unlike StartEnterAnim; CloseUIWindow sets
// CloseAnim beforehand.
void UIAnimManager::StartExitAnim(UIWindowBase& window, Callback<> done) {
    Start(window,
          {UIEvent::OnStartExitAnim, UIEvent::OnCompleteExitAnim, &UIWindowBase::ExitAnim,
           &UIWindowBase::OnCompleteExitAnim, Status::Close},
          std::move(done));
}

void UIAnimManager::Start(UIWindowBase& window, const Kind& kind, Callback<> done) {
    Cancel(window);
    UISystemEvent::Dispatch(window, kind.started);
    const Status before = window.windowStatus;
    const RoutineHandle started = StartRoutine(Run(window, kind, std::move(done)));
    // Its first steps may have closed or paused the window, and started the next animation.
    if (started.IsRunning() && window.windowStatus == before)
        window.animation = started;
    else
        started.Stop();
}

// Takes `kind` by value because the caller's is a temporary that is gone once the routine waits.
Routine UIAnimManager::Run(Ref<UIWindowBase> window, Kind kind, Callback<> done) {
    const Status before = window->windowStatus;
    try {
        // A failed animation is reported and then treated as finished, so the window still reaches
        // its final status.
        co_await ((*window).*kind.animate)();
    } catch (const std::exception& failure) {
        ReportFailure(window->UIName() + " animation: " + failure.what());
    }
    // A hook may have closed or paused the window before this animation had a handle to be cancelled by.
    if (window->windowStatus != before)
        co_return;
    UISystemEvent::Dispatch(*window, kind.completed);
    ((*window).*kind.onComplete)();
    // Set before `done`, which may act on the status.
    window->windowStatus = kind.result;
    done();
}

} // namespace kestrun
