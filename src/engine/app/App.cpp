/*
 * Owns the services and drives them through the phases of a frame. `Install` enters a service both
 * in the owning list, which sets the order of calls and destruction, and in a table indexed by
 * type, which serves lookups. Phases, pauses and quitting all go through `TellServices`. Pausing,
 * resuming and quitting run a commit of their own, outside any frame.
 */
#include "engine/app/App.h"

#include "engine/app/Failures.h"
#include "engine/app/Time.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace kestrun {

App::App() {
    if (current)
        throw std::logic_error("another app is still running");
    // Set before the first `Use`, so that services can reach the app while they are made.
    // `Failures` comes first and is therefore destroyed last, still there for reports from the
    // others.
    current = this;
    Use<Failures>();
    Use<Time>();
    Use<Scene>();
}

App::~App() {
    Quit();
    while (!services.empty()) {
        const std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
        // `last` is destroyed at the end of the body, after its table entry is nulled, so its
        // destructor no longer finds it but still finds the services made earlier.
        std::ranges::replace(byType, last.get(), nullptr);
    }
    current = nullptr;
}

template <class Function>
void App::TellServices(Function tell) {
    // Goes by index because a service may install another while it is told, which can move the
    // list. The newcomer is told too.
    for (std::size_t i = 0; i < services.size(); ++i)
        Guarded([&] { tell(*services[i]); });
}

void App::Step(float realSeconds) {
    Time& time = Use<Time>();
    time.BeginFrame(realSeconds, suspended);
    if (suspended) {
        for (Phase phase : {Phase::Input, Phase::Layout, Phase::Draw, Phase::CleanUp, Phase::Commit})
            Run(phase);
        return;
    }
    Run(Phase::Receive);
    Run(Phase::Input);
    while (time.TakeFixedStep())
        Run(Phase::FixedStep);
    for (Phase phase : {Phase::Update, Phase::Resume, Phase::Animate, Phase::LateUpdate, Phase::Layout, Phase::Draw,
                        Phase::FrameEnd, Phase::CleanUp, Phase::Commit})
        Run(phase);
}

void App::SetPaused(bool value) {
    SetPauseReason(inBackground, value);
}

void App::SetSuspended(bool value) {
    SetPauseReason(suspended, value);
}

void App::SetPauseReason(bool& reason, bool value) {
    // The two reasons overlap: if an app in the background is then suspended, the second call
    // tells nobody, and services hear of the return only once both are false.
    const bool wasPaused = IsPaused();
    reason = value;
    if (IsPaused() == wasPaused)
        return;
    TellServices([value](Service& service) { service.OnAppPause(value); });
    Run(Phase::Commit);
}

void App::Quit() {
    // Set before the hooks run, so a hook that quits again returns at once, and the destructor
    // repeats nothing after an explicit quit.
    if (std::exchange(hasQuit, true))
        return;
    TellServices([](Service& service) { service.OnAppQuit(); });
    Use<Scene>().DestroyEverything();
    Run(Phase::Commit);
}

void App::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("there is no " + DescribeType(type));
}

Service& App::Install(std::size_t index, std::unique_ptr<Service> service) {
    // Type indexes are counted across the whole process, not per app, so the table may have gaps,
    // which stay null.
    byType.resize(std::max(byType.size(), index + 1));
    if (byType[index])
        throw std::logic_error(DescribeType(typeid(*byType[index])) + " is already in use");
    Service& installed = *services.emplace_back(std::move(service));
    byType[index] = &installed;
    installed.Init();
    return installed;
}

void App::Run(Phase phase) {
    TellServices([phase](Service& service) { service.OnPhase(phase); });
}

} // namespace kestrun
