#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <type_traits>

namespace kestrun {

/// The steps of a frame, in order. `FixedStep` comes as often as the scaled time calls for, which may be never.
enum class Phase {
    Receive,
    Input,
    FixedStep,
    Update,
    Resume,
    Animate,
    LateUpdate,
    Layout,
    Draw,
    FrameEnd,
    CleanUp,
    Commit
};

/// A part of the app that exists once and lives until the app ends. Services hear of each phase in the order in which
/// they were made, and are destroyed in the reverse order.
class Service : public Object {
public:
    Service() = default;
    Service(const Service&) = delete;

    /// Runs once the service can be found, so it may reach other services that reach back.
    virtual void Init() {}
    virtual void OnPhase(Phase) {}
    virtual void OnAppPause(bool /*paused*/) {}
    /// A last `Phase::Commit` follows.
    virtual void OnAppQuit() {}
};

/// Owns everything that lives. One app exists at a time; whoever makes it provides what differs between a player's run
/// and a test (clock, random source, store, output) and then steps it.
class App final : public Object {
public:
    App();
    App(const App&) = delete;
    /// Quits, if that has not happened yet.
    ~App() override;

    static bool Exists() { return current != nullptr; }
    static App& Current() {
        if (!current)
            ThrowMissing(typeid(App));
        return *current;
    }

    /// Installs a service under the type `T`, before anything has asked for one.
    template <class T, class Actual = T, class... Args>
    Actual& Provide(Args&&... args) {
        return static_cast<Actual&>(Install(IndexOf<T>(), std::make_unique<Actual>(std::forward<Args>(args)...)));
    }
    /// Null if the service has been neither provided nor used.
    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < byType.size() ? static_cast<T*>(byType[index]) : nullptr;
    }
    /// Makes the service on first use; one that cannot be made without arguments must have been provided.
    template <class T>
    T& Use() {
        if (T* service = Find<T>())
            return *service;
        if constexpr (std::is_default_constructible_v<T>)
            return Provide<T>();
        else
            ThrowMissing(typeid(T));
    }

    /// Runs one frame that took `realSeconds`. A failure in one service is reported and the frame goes on.
    void Step(float realSeconds);
    /// Tells the game that it goes to the background or comes back. What it saves in answer is committed at once.
    void SetPaused(bool value);
    /// Pauses the game and stops its loop while something of the host's covers it. Scaled time stands still, and a
    /// frame is only `Input`, `Layout`, `Draw`, `CleanUp` and `Commit`.
    void SetSuspended(bool value);
    bool IsInBackground() const { return inBackground; }
    bool IsPaused() const { return inBackground || suspended; }
    /// Runs the quit hooks, destroys the scene and commits for the last time.
    void Quit();

private:
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = typeCount++;
        return index;
    }
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    Service& Install(std::size_t index, std::unique_ptr<Service> service);
    void SetPauseReason(bool& reason, bool value);
    void Run(Phase phase);
    template <class Function>
    void TellServices(Function tell);

    static inline App* current = nullptr;
    static inline std::size_t typeCount = 0;

    std::vector<std::unique_ptr<Service>> services;
    std::vector<Service*> byType;
    bool inBackground = false;
    bool suspended = false;
    bool hasQuit = false;
};

/// The running app's service of this type.
template <class T>
T& Use() {
    return App::Current().Use<T>();
}

} // namespace kestrun
