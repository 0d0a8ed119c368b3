/*
 * Plays changes over time. In each Animate phase the service adds the frame's time to every active
 * tween that is neither paused nor part of a sequence, and seeks it there. Seeking turns the time
 * into a loop and a share of it, which goes to a function or, in a sequence, on to the steps.
 * Killing only sets a flag, and tweens are erased after the whole pass, so callbacks may kill or
 * add tweens during it.
 */
#include "engine/tween/Tween.h"

#include "engine/app/Failures.h"
#include "engine/app/Time.h"
#include "engine/scene/Node.h"

namespace kestrun {
namespace {

class FunctionTween final : public Tween {
public:
    FunctionTween(Owner owner, float seconds, std::function<void(float)> show)
        : Tween(owner, seconds), show(std::move(show)) {}

private:
    void Show(float share) override { show(Eased(ease, share)); }

    std::function<void(float)> show;
};

} // namespace

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop kind) {
    loops = count;
    loopKind = kind;
    return *this;
}

Tween& Tween::OnUpdate(Callback<> call) {
    onUpdate = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(Callback<> call) {
    onComplete = std::move(call);
    return *this;
}

bool Tween::Seek(float seconds) {
    if (seconds < delay)
        return false;
    const auto loopCount = static_cast<float>(std::max(loops, 1));
    const float reached = duration > 0 ? (seconds - delay) / duration : 0;
    // Rounding lets either test come true a frame before the other.
    const bool complete = duration <= 0 || (loops != forever && (reached >= loopCount || seconds >= TotalDuration()));
    const float position = complete ? loopCount : reached;
    // The end belongs to the last loop: two finished loops give position 2, loop 1 and share 1,
    // not the start of a third.
    const int loop = static_cast<int>(position) - complete;
    if (loop != currentLoop) {
        // Shows the end of the loop being left before rewinding. The index changes only
        // afterwards, because it decides the direction of a yoyo.
        ShowLoop(1);
        Rewind();
        currentLoop = loop;
    }
    ShowLoop(position - static_cast<float>(loop));
    // Showing may have killed the tween or ended its owner, so this is asked again before and
    // after the callback.
    if (IsActive())
        onUpdate();
    if (!IsActive())
        return true;
    if (complete) {
        // A tween in a sequence stays active when complete, so that the sequence can play it again
        // in its next loop.
        ended = !inSequence;
        onComplete();
    }
    return complete;
}

void Tween::ShowLoop(float share) {
    if (IsActive())
        Show(loopKind == Loop::Yoyo && currentLoop % 2 == 1 ? 1 - share : share);
}

Sequence& Sequence::Insert(float start, Tween& tween) {
    tween.inSequence = true;
    tween.sequence = this;
    steps.push_back({start, tween});
    // The length only grows: a step from 0 to 1 leaves a sequence of 3 seconds as it is. The
    // tween's total is read here, so later changes to its delay or loops do not count.
    duration = std::max(duration, start + tween.TotalDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback<> call) {
    // A tween of no length completes at its first seek, so the call happens once per loop.
    return Append(Tweens::Run(owner, 0, [call](float) { call(); }));
}

void Sequence::Show(float share) {
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
        // Works on a copy and finds the step again by index, because a callback may add steps and
        // move the vector's contents.
        const Step step = steps[i];
        if (step.done || !step.tween)
            continue;
        // At the end each step is sent to its full length, so rounding cannot leave one just short
        // of completion.
        const bool done = step.tween->Seek(share >= 1 ? step.tween->TotalDuration() : share * duration - step.start);
        steps[i].done = done;
    }
}

void Sequence::Rewind() {
    for (Step& step : steps) {
        step.done = false;
        if (step.tween) {
            step.tween->currentLoop = 0;
            step.tween->Rewind();
        }
    }
}

Tween& Tweens::Run(Owner owner, float seconds, std::function<void(float)> show) {
    // The vector holds pointers, so the returned reference stays valid when it grows.
    return *Use<Tweens>().tweens.emplace_back(std::make_unique<FunctionTween>(owner, seconds, std::move(show)));
}

Tween& Tweens::Move(Ref<Node> node, Vec2 worldPosition, float seconds) {
    return To(
        node, [node] { return node->WorldPosition(); }, [node](Vec2 value) { node->SetWorldPosition(value); },
        worldPosition, seconds);
}

Tween& Tweens::LocalMove(Ref<Node> node, Vec2 position, float seconds) {
    return To(
        node, [node] { return node->Position(); }, [node](Vec2 value) { node->SetPosition(value); }, position, seconds);
}

Tween& Tweens::Scale(Ref<Node> node, Vec2 scale, float seconds) {
    return To(
        node, [node] { return node->Scale(); }, [node](Vec2 value) { node->SetScale(value); }, scale, seconds);
}

Sequence& Tweens::NewSequence(Owner owner) {
    return static_cast<Sequence&>(*Use<Tweens>().tweens.emplace_back(std::make_unique<Sequence>(owner)));
}

void Tweens::Kill(Owner owner) {
    for (const auto& tween : Use<Tweens>().tweens)
        tween->ended |= tween->owner == owner;
}

void Tweens::KillAll() {
    for (const auto& tween : Use<Tweens>().tweens)
        tween->Kill();
}

void Tweens::OnPhase(Phase phase) {
    if (phase != Phase::Animate)
        return;
    // The count is fixed beforehand, so tweens made by callbacks in this pass first advance in the
    // next one.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (!tween.IsActive() || tween.paused || tween.inSequence)
            continue;
        tween.time += Time::Delta();
        if (!Guarded([&tween] { tween.Seek(tween.time); }))
            tween.Kill();
    }
    // A step whose sequence is gone would never be sought again, so it goes too.
    std::erase_if(tweens,
                  [](const auto& tween) { return !tween->IsActive() || (tween->inSequence && !tween->sequence); });
}

} // namespace kestrun
