#pragma once

#include "engine/app/App.h"
#include "engine/base/Callback.h"
#include "engine/tween/Ease.h"

namespace kestrun {

class Node;
class Sequence;

/// A change over time, made by `Tweens`. It plays by itself from the frame in which it is made, and ends with its
/// owner. To pause or kill it later, keep a `Ref<Tween>`.
///
///     Tweens::Scale(card, 1, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Deck::OnShown});
class Tween : public Object {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int forever = -1;

    /// The default is `Ease::OutQuad`.
    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    /// A sequence can only restart.
    Tween& SetLoops(int count, Loop kind = Loop::Restart);
    Tween& OnUpdate(Callback<> call);
    Tween& OnComplete(Callback<> call);

    void Pause() { paused = true; }
    void Play() { paused = false; }
    /// Ends the tween where it is, without its completion callback.
    void Kill() { ended = true; }
    bool IsActive() const { return !ended && owner; }

protected:
    Tween(Owner owner, float duration) : owner(owner), duration(duration) {}

    /// Shows the state at `share`, from 0 to 1, of one loop.
    virtual void Show(float share) = 0;
    virtual void Rewind() {}

    Owner owner;
    float duration;
    Ease ease = Ease::OutQuad;

private:
    friend class Sequence;
    friend class Tweens;

    /// Gives whether the end is reached.
    bool Seek(float seconds);
    void ShowLoop(float share);
    float TotalDuration() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    Callback<> onUpdate;
    Callback<> onComplete;
    Ref<Sequence> sequence;
    float delay = 0;
    float time = 0;
    int loops = 1;
    int currentLoop = 0;
    Loop loopKind = Loop::Restart;
    bool inSequence = false;
    bool paused = false;
    bool ended = false;
};

/// Plays tweens and calls one after another or side by side. Set a tween's delay and loops before adding it.
class Sequence final : public Tween {
public:
    explicit Sequence(Owner owner) : Tween(owner, 0) {}

    Sequence& Append(Tween& tween) { return Insert(duration, tween); }
    /// Starts together with the step added last.
    Sequence& Join(Tween& tween) { return Insert(steps.empty() ? 0 : steps.back().start, tween); }
    Sequence& Insert(float start, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback<> call);

private:
    struct Step {
        float start;
        Ref<Tween> tween;
        bool done = false;
    };

    void Show(float share) override;
    void Rewind() override;

    std::vector<Step> steps;
};

/// Makes and plays the tweens.
class Tweens final : public Service {
public:
    /// Calls `show` with the eased share, from 0 to 1.
    static Tween& Run(Owner owner, float seconds, std::function<void(float)> show);
    /// Hands `set` a float, `Vec2` or `Color` on its way.
    template <class T, class Setter>
    static Tween& Value(Owner owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
        return Run(owner, seconds, [=](float share) mutable { set(share == 1 ? to : Lerp(from, to, share)); });
    }
    /// The same from wherever `get` finds the value when the tween's delay is over.
    template <class Getter, class Setter>
    static Tween& To(Owner owner, Getter get, Setter set, std::invoke_result_t<Getter> to, float seconds) {
        return Run(owner, seconds, [=, from = to, known = false](float share) mutable {
            if (!known)
                from = get();
            known = true;
            set(share == 1 ? to : Lerp(from, to, share));
        });
    }

    // The node is the owner of these.
    static Tween& Move(Ref<Node> node, Vec2 worldPosition, float seconds);
    static Tween& LocalMove(Ref<Node> node, Vec2 position, float seconds);
    static Tween& Scale(Ref<Node> node, Vec2 scale, float seconds);
    static Tween& Scale(Ref<Node> node, float scale, float seconds) { return Scale(node, Vec2{scale, scale}, seconds); }

    static Sequence& NewSequence(Owner owner);

    static void Kill(Owner owner);
    static void KillAll();

    void OnPhase(Phase phase) override;

private:
    std::vector<std::unique_ptr<Tween>> tweens;
};

} // namespace kestrun
