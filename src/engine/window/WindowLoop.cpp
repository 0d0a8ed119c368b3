#include "engine/window/WindowLoop.h"

#include "engine/app/Failures.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UserInterface.h"
#include "engine/window/Window.h"

#include <chrono>
#include <thread>
#include <utility>

namespace kestrun {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// A paused game still repaints, for a window that is uncovered or resized, and must notice a signal.
constexpr int pausedWaitMilliseconds = 250;
/// For a target that sets no limit.
constexpr int maxFrameRate = 240;

Stopwatch::duration FramePeriod() {
    const int target = Time::TargetFrameRate();
    return Stopwatch::duration(std::chrono::seconds(1)) / (target > 0 ? target : maxFrameRate);
}

/// For a paused game, whose window may have changed its shape.
void Repaint(Renderer& renderer) {
    Use<UserInterface>().LayOut();
    renderer.Present();
}

} // namespace

void RunInWindow(App& app, Window& window) {
    Input& input = app.Use<Input>();
    Renderer& renderer = app.Use<Renderer>();
    Stopwatch::time_point lastFrame = Stopwatch::now();
    Stopwatch::time_point due = lastFrame;

    for (;;) {
        window.Pump(input, app.IsInBackground() ? pausedWaitMilliseconds : 0);
        if (window.IsClosing())
            break;
        const bool wasPaused = app.IsInBackground();
        app.SetPaused(!window.IsInFront());

        const Stopwatch::time_point now = Stopwatch::now();
        const Stopwatch::duration passed = wasPaused ? FramePeriod() : now - lastFrame;
        lastFrame = now;
        if (app.IsInBackground())
            Guarded([&] { Repaint(renderer); });
        else
            app.Step(std::chrono::duration<float>(passed).count());
        // Time lost to a slow frame is not made up for with a burst of quick ones.
        due = std::max(due + FramePeriod(), Stopwatch::now());
        std::this_thread::sleep_until(due);
    }

    // A phone puts an app in the background before it ends it, and that is when the game saves a fight.
    app.SetPaused(true);
    app.Quit();
}

} // namespace kestrun
