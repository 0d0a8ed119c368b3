#pragma once

#include "engine/base/Callback.h"

#include <span>
#include <string>
#include <string_view>

namespace kestrun {

class Binder;
struct Clip;

/// The side that `Figure` and `Animator` share: it keeps the time of one clip out of a set, and tells of its events and
/// its end. A clip that has ended holds its last pose.
///
/// Attributes: `play` (the clip that starts whenever the node turns active), `speed`, `unscaled`.
class ClipPlayer {
public:
    /// Starts the clip afresh, unless it is looping already. A clip that is declared as a loop always loops; `repeat`
    /// makes any other loop too. An unknown name throws.
    void Play(std::string_view name, bool repeat = false);
    /// Blends into the clip over `seconds`, unless it is the current one.
    void CrossFade(std::string_view name, float seconds);

    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// In seconds at speed 1. An unknown name throws.
    float ClipLength(std::string_view name) const;
    /// "" before any clip has played.
    std::string_view CurrentClip() const;
    float CurrentLength() const;
    /// How far the current clip, or its current round, has come: 0 to 1.
    float Progress() const;
    bool IsPlaying() const { return current.clip && !ended; }
    bool IsBlending() const { return blend < 1; }

    // What `Advance` reads comes first, and what only a clip's start or events read comes last, so that each frame a
    // crowd's figures take one cache line less each.

    /// 0 holds the pose.
    float speed = 1;

protected:
    struct Moment {
        const Clip* clip = nullptr;
        float time = 0;
    };

    ~ClipPlayer() = default;

    void BindPlayer(Binder& layout);
    /// The clips must outlive the player. It goes back to its opening clip.
    void SetClips(std::span<const Clip> value);
    void Rewind();
    /// Moves on by the frame's time.
    void Advance();
    /// Called when another clip has taken over.
    virtual void WhenClipStarted() = 0;

    Moment current;
    /// Where the clip that is being blended out was left.
    Moment previous;
    /// The current clip's share of the pose.
    float blend = 1;

private:
    const Clip* FindClip(std::string_view name) const;
    const Clip& RequireClip(std::string_view name) const;
    void Start(const Clip& clip, bool repeat, float seconds);
    bool TellEvents();

    float blendTime = 0;
    std::size_t nextEvent = 0;
    /// Shows when a listener has started another clip.
    unsigned startCount = 0;
    bool looping = false;
    bool ended = false;
    bool unscaled = false;
    std::span<const Clip> clips;

protected:
    /// The seconds over which `Play` blends.
    float usualBlendTime = 0;
    std::string openingClip;

public:
    /// With the clip's name, at its end and after each round of a loop.
    Signal<const std::string&> completed;
    /// With the name of each `<event>` that the clip passes.
    Signal<const std::string&> eventReached;
};

} // namespace kestrun
