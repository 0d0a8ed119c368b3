#pragma once

#include "engine/animation/Curve.h"
#include "engine/base/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Fadable.h"
#include "engine/render/Picture.h"

namespace kestrun {

/// Throws out small pictures that fly, grow and fade: sparks, smoke, snow, confetti. Lengths are in the units of its
/// node, so the same class serves the world and layouts. Turning inactive removes all its particles.
///
///     <Particles picture="Particles/spark" burst="12" life="0.3 0.5" speed="2 5" size="0.2 0.3" color="amber"/>
///
/// docs/figures.md lists the attributes.
class Particles final : public Drawable, public Fadable {
public:
    void Bind(Binder& layout) override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    void SetAlpha(float alpha) override { tint.a = alpha; }

    /// Starts to emit from the beginning; particles in the air fly on.
    void Play();
    /// Emits no more; particles in the air fly on.
    void Stop() { emitting = false; }
    /// Holds everything until the next `Play`, which then goes on from there.
    void Pause() { paused = true; }
    void Clear() { particles.clear(); }
    /// Emits some at once, whether playing or not.
    void Emit(int count);

    /// Emitting, or with particles still in the air.
    bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
    int Count() const { return static_cast<int>(particles.size()); }

    // The same for all the systems on and below a node.
    static void PlayAll(Node& root);
    static void StopAll(Node& root);
    static void PauseAll(Node& root);

    /// Multiplies the colour of every particle.
    Color tint;

private:
    /// A `Vec2` that is not a place holds the least and the most of a value that each particle draws for itself.
    struct Recipe {
        std::vector<Picture> pictures;
        std::vector<Color> colors;
        Color endTint;
        int burst = 0;
        float rate = 0;
        float delay = 0;
        /// 0 for no end.
        float duration = 0;
        Vec2 life{0.5f, 0.5f};
        Vec2 speed;
        Vec2 size{0.2f, 0.2f};
        Vec2 angle;
        Vec2 spin;
        Vec2 radius;
        Vec2 area;
        float direction = 90;
        float spread = 360;
        float gravity = 0;
        float drag = 0;
        Curve grow{1};
        Curve fade = Curve::Parse("0:1 0.6:1 1:0", 1);
        bool loop = false;
        bool autoplay = true;
        bool prewarm = false;
        bool align = false;
        bool additive = false;
        bool leftBehind = false;
        bool unscaled = false;
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        float gravity;
        float age;
        float life;
        Color color;
        Picture picture;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrameLate() override;

    void BindLooks(Binder& layout);
    void Simulate(float seconds);
    void EmitDue(float seconds);
    Particle MakeParticle() const;
    /// From the space that the particles are kept in.
    Affine ToWorld() const;

    Recipe recipe;
    std::vector<Particle> particles;
    /// Seconds into the round; below zero during the delay.
    float time = 0;
    /// The part of a particle that the rate has built up.
    float owed = 0;
    bool burstIsDue = false;
    bool emitting = false;
    bool paused = false;
};

} // namespace kestrun
