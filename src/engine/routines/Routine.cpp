#include "engine/routines/Routine.h"

#include "engine/app/Failures.h"
#include "engine/app/Time.h"

namespace kestrun {

/// A started routine and what it waits for. Its frames are freed at a frame's end only, so it may stop itself.
struct RoutineTask : Object {
    RoutineTask(Owner host, Routine root, std::string_view name) : host(host), root(std::move(root)), name(name) {}

    bool IsRunning() const { return !stopped && host; }

    /// Also counts down a timed wait.
    bool IsDue(Phase phase) {
        using enum Wait::Kind;
        // A wait that begins during a fixed step is for the next one.
        if (wait.kind == FixedStep)
            return phase == Phase::FixedStep && waitStep != Time::FixedStepCount();
        if (wait.kind == FrameEnd)
            return phase == Phase::FrameEnd;
        if (phase != Phase::Resume || waitFrame == Time::Frame())
            return false;
        // Keeps a wait of a whole number of frames from lasting one more through rounding.
        constexpr float tolerance = 1e-5f;
        wait.seconds -= wait.kind == Seconds ? Time::Delta() : Time::UnscaledDelta();
        return wait.seconds <= tolerance;
    }

    Owner host;
    Routine root;
    std::string name;
    /// The innermost routine, which is the one to resume.
    Routine::Frame waiting;
    Wait wait = Wait::Frame();
    std::int64_t waitFrame = 0;
    std::int64_t waitStep = 0;
    bool stopped = false;
};

namespace {

Routine AwaitEnd(RoutineHandle other) {
    while (other.IsRunning())
        co_await Wait::Frame();
}

/// Freeing a routine destroys its locals, which may start or stop others, so the list must be whole by then.
void FreeEnded(std::vector<std::unique_ptr<RoutineTask>>& tasks) {
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : tasks) {
        if (!task->IsRunning())
            ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

} // namespace

bool RoutineHandle::IsRunning() const {
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (task)
        task->stopped = true;
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    frame.promise().task = caller.promise().task;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame ended) const noexcept {
    const promise_type& promise = ended.promise();
    if (promise.caller && (promise.failure || promise.task->IsRunning()))
        return promise.caller;
    return std::noop_coroutine();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    task->waiting = Frame::from_promise(*this);
    task->wait = wait;
    task->waitFrame = Time::Frame();
    task->waitStep = Time::FixedStepCount();
    return {};
}

Routine Routine::promise_type::await_transform(RoutineHandle other) const {
    return AwaitEnd(other);
}

Routines::Routines() = default;
Routines::~Routines() = default;

RoutineHandle Routines::Start(Owner host, Routine routine, std::string_view name) {
    RoutineTask& task =
        *Use<Routines>().tasks.emplace_back(std::make_unique<RoutineTask>(host, std::move(routine), name));
    task.waiting = task.root.frame;
    task.waiting.promise().task = &task;
    Resume(task);
    return RoutineHandle(task);
}

void Routines::Stop(Owner host, std::string_view name) {
    for (const auto& task : Use<Routines>().tasks)
        task->stopped |= task->host == host && task->name == name;
}

void Routines::StopAll(Owner host) {
    for (const auto& task : Use<Routines>().tasks)
        task->stopped |= task->host == host;
}

void Routines::OnPhase(Phase phase) {
    if (phase == Phase::CleanUp)
        FreeEnded(tasks);
    if (phase != Phase::FixedStep && phase != Phase::Resume && phase != Phase::FrameEnd)
        return;
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->IsRunning() && tasks[i]->IsDue(phase))
            Resume(*tasks[i]);
    }
}

void Routines::Resume(RoutineTask& task) {
    task.waiting.resume();
    if (task.root.frame.done()) {
        task.stopped = true;
        Guarded([&task] { task.root.await_resume(); });
    }
}

} // namespace kestrun
