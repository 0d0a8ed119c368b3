#pragma once

#include "engine/app/App.h"

#include <coroutine>
#include <exception>
#include <string>
#include <utility>

namespace kestrun {

struct RoutineTask;

/// What a routine can `co_await`, besides another routine or the handle of a running one.
struct Wait {
    enum class Kind { Frame, FrameEnd, FixedStep, Seconds, RealSeconds };

    static Wait Frame() { return {Kind::Frame}; }
    static Wait FrameEnd() { return {Kind::FrameEnd}; }
    static Wait FixedStep() { return {Kind::FixedStep}; }
    /// Scaled time; always at least until the next frame.
    static Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }

    Kind kind;
    float seconds = 0;
};

/// Names a started routine, and stays harmless after that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : task(task) {}

    bool IsRunning() const;
    void Stop() const;

private:
    Ref<RoutineTask> task;
};

/// Work spread over frames: the result of a coroutine, which does nothing until it is started or awaited. Write
/// routines as member or free functions that take their arguments by value; a capturing lambda would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    // Awaiting a routine runs it inside the caller; its failure becomes the caller's.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    Routine await_transform(RoutineHandle other) const;
    Routine await_transform(Routine&& inner) const { return std::move(inner); }

    RoutineTask* task = nullptr;
    Frame caller;
    std::exception_ptr failure;
};

/// Runs the started routines. One whose host is gone is never resumed; one that fails is reported and ends.
class Routines final : public Service {
public:
    Routines();
    ~Routines() override;

    /// Runs the routine up to its first wait before it returns. Components use `Component::StartRoutine`.
    static RoutineHandle Start(Owner host, Routine routine, std::string_view name = {});
    static void Stop(Owner host, std::string_view name);
    static void StopAll(Owner host);

    void OnPhase(Phase phase) override;

private:
    static void Resume(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> tasks;
};

} // namespace kestrun
