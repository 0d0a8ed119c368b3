/*
 * Emits, moves and draws particles by a recipe that `Bind` reads from the layout. `Play` sets the
 * clock, and `EachFrameLate` passes the frame's time to `Simulate`, which moves the living
 * particles, removes the expired ones and lets `EmitDue` add new ones. With `leftBehind` the
 * particles are stored in world space and stay where they were emitted; otherwise they are stored
 * in the node's space and follow it. `MakeParticle` and `ToWorld` must agree on that choice.
 */
#include "engine/animation/Particles.h"

#include "engine/animation/Animations.h"
#include "engine/app/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Theme.h"

namespace kestrun {
namespace {

constexpr std::size_t mostParticles = 400;
constexpr float prewarmStep = 0.1f;
constexpr std::string_view defaultPicture = "Particles/dot";

template <class T>
const T& AnyOf(const std::vector<T>& choices, RandomStream& random) {
    // The list must not be empty, which `MakeParticle` checks. The index relies on `Range` leaving
    // out its upper end.
    return choices[random.Range(0, static_cast<int>(choices.size()))];
}

} // namespace

REGISTER_CLASS(Particles);

void Particles::Bind(Binder& layout) {
    Drawable::Bind(layout);
    BindLooks(layout);
    layout.Value("burst", recipe.burst);
    layout.Value("rate", recipe.rate);
    layout.Value("delay", recipe.delay);
    layout.Value("duration", recipe.duration);
    layout.Value("loop", recipe.loop);
    layout.Value("autoplay", recipe.autoplay);
    layout.Value("prewarm", recipe.prewarm);
    layout.Value("unscaled", recipe.unscaled);
    layout.Value("life", recipe.life);
    layout.Value("speed", recipe.speed);
    layout.Value("direction", recipe.direction);
    layout.Value("spread", recipe.spread);
    layout.Value("radius", recipe.radius);
    layout.Value("area", recipe.area);
    layout.Value("gravity", recipe.gravity);
    layout.Value("drag", recipe.drag);
    layout.Value("leftBehind", recipe.leftBehind);
}

void Particles::BindLooks(Binder& layout) {
    std::vector<std::string> paths{std::string(defaultPicture)};
    layout.Value("picture", paths);
    std::ranges::transform(paths, std::back_inserter(recipe.pictures), Picture::Load);
    std::vector<std::string> colours;
    layout.Value("color", colours);
    std::ranges::transform(colours, std::back_inserter(recipe.colors), Theme::Colour);
    layout.Value("endTint", recipe.endTint);
    layout.Value("additive", recipe.additive);
    layout.Value("size", recipe.size);
    layout.Value("angle", recipe.angle);
    layout.Value("spin", recipe.spin);
    layout.Value("align", recipe.align);
    // Both curves run over the share of a particle's life, from 0 to 1, and not over seconds. A
    // `fade` of "1 1 0" holds until half the life has passed and stands at 0.5 after three
    // quarters.
    if (std::string keys; layout.Value("grow", keys))
        recipe.grow = Curve::Parse(keys, 1);
    if (std::string keys; layout.Value("fade", keys))
        recipe.fade = Curve::Parse(keys, 1);
}

void Particles::Play() {
    // A paused system that still plays just goes on. The flag is cleared first, so `IsPlaying` is
    // asked about the system as it is without the pause.
    if (std::exchange(paused, false) && IsPlaying())
        return;
    // A negative time is the delay that is left. Particles of an earlier run are not removed.
    time = -recipe.delay;
    owed = 0;
    emitting = burstIsDue = true;
    // Simulates as long as the longest life in small steps, so that a steady stream appears with
    // particles of all ages. It is skipped while particles are left, as they would age by the same
    // time.
    if (recipe.prewarm && particles.empty()) {
        for (float warmed = 0; warmed < recipe.life.y; warmed += prewarmStep)
            Simulate(prewarmStep);
    }
}

void Particles::Emit(int count) {
    // Particles beyond the limit are dropped and not made up for later, since `EmitDue` has
    // already taken them off `owed`.
    for (int i = 0; i < count && particles.size() < mostParticles; ++i)
        particles.push_back(MakeParticle());
}

void Particles::PlayAll(Node& root) {
    for (const Ref<Particles>& system : root.AllInChildren<Particles>()) {
        // Inactive systems are passed over; those with `autoplay` start when they are enabled.
        if (system->IsActive())
            system->Play();
    }
}

void Particles::StopAll(Node& root) {
    for (const Ref<Particles>& system : root.AllInChildren<Particles>())
        system->Stop();
}

void Particles::PauseAll(Node& root) {
    for (const Ref<Particles>& system : root.AllInChildren<Particles>())
        system->Pause();
}

void Particles::WhenEnabled() {
    Drawable::WhenEnabled();
    if (recipe.autoplay)
        Play();
}

void Particles::WhenDisabled() {
    Drawable::WhenDisabled();
    // Forgetting the pause makes the next `Play` start afresh.
    emitting = paused = false;
    Clear();
}

// Late, so that a pooled effect emits where it is put in this frame and not where it last was.
void Particles::EachFrameLate() {
    if (IsPlaying())
        Simulate(recipe.unscaled ? Time::UnscaledDelta() : Time::Delta());
}

void Particles::Simulate(float seconds) {
    // An exponential makes the loss independent of the frame rate: two steps of 0.05 seconds slow
    // a particle as much as one of 0.1.
    const float speedKept = recipe.drag > 0 ? std::exp(-recipe.drag * seconds) : 1;
    for (Particle& particle : particles) {
        particle.age += seconds;
        // Gravity pulls towards negative y, and a negative value lets particles rise. The velocity
        // changes before the position uses it.
        particle.velocity = particle.velocity * speedKept - Vec2{0, particle.gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Before emitting, so that expired particles free their places under the limit. New ones are
    // not moved until the next step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting)
        EmitDue(seconds);
}

void Particles::EmitDue(float seconds) {
    // Leaves the rest of the delay out of the count. From -0.25, a step of 0.75 ends at 0.5, and a
    // rate of 10 owes 5 particles rather than 7.5.
    const float from = std::max(time, 0.f);
    time += seconds;
    if (time < 0)
        return;
    if (std::exchange(burstIsDue, false))
        Emit(recipe.burst);
    // Without a duration, a system with a rate never finishes its round, while a mere burst
    // finishes at once.
    const bool roundIsOver = recipe.duration > 0 ? time >= recipe.duration : recipe.rate <= 0;
    // Take a duration of 1, a rate of 8 and a step from 0.75 to 1.25. A single round owes 2
    // particles, up to its end. A loop owes 4, because the time beyond the end belongs to the next
    // round.
    owed += recipe.rate * ((roundIsOver && !recipe.loop ? recipe.duration : time) - from);
    const int due = FloorToInt(owed);
    // The fraction is carried over, so low rates come out right: half a particle per frame gives
    // one in every second frame.
    owed -= static_cast<float>(due);
    Emit(due);
    if (roundIsOver) {
        // A loop needs a duration to come round, and its burst falls due again in the next step.
        // When emission stops, the living particles still play out.
        emitting = burstIsDue = recipe.loop && recipe.duration > 0;
        // Keeps what went beyond the end: 1.25 becomes 0.25, from where the next step counts on.
        time -= recipe.duration;
    }
}

Particles::Particle Particles::MakeParticle() const {
    RandomStream& random = Use<Animations>().random;
    const auto within = [&random](Vec2 range) { return random.Range(range.x, range.y); };
    const Affine place = recipe.leftBehind ? GetNode().World() : Affine{};
    // Size and gravity are plain numbers that the transform doesn't reach, so they take the node's
    // scale here. On a node scaled by 3, a size of 10 is stored as 30 if the particle is left
    // behind.
    const float scale = place.xAxis.Length();
    // The spread lies evenly about the direction: 90 with a spread of 40 gives headings from 70 to
    // 110.
    const Vec2 heading = Vec2::FromAngle(recipe.direction + recipe.spread * (random.Value() - 0.5f));
    const Vec2 spot = recipe.area * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
    // The radius moves the particle out along its own heading, so that it flies on outwards from
    // there.
    return {.position = place.Point(spot + heading * within(recipe.radius)),
            .velocity = place.Direction(heading * within(recipe.speed)),
            .angle = within(recipe.angle),
            .spin = within(recipe.spin),
            .size = within(recipe.size) * scale,
            .gravity = recipe.gravity * scale,
            .age = 0,
            .life = within(recipe.life),
            .color = recipe.colors.empty() ? Color{} : AnyOf(recipe.colors, random),
            .picture = recipe.pictures.empty() ? Picture() : AnyOf(recipe.pictures, random)};
}

Affine Particles::ToWorld() const {
    return recipe.leftBehind ? Affine{} : GetNode().World();
}

void Particles::Draw(DrawList& list) {
    const Affine toWorld = ToWorld();
    for (const Particle& particle : particles) {
        if (!particle.picture)
            continue;
        const float share = Clamp01(particle.age / particle.life);
        // The size is the width to draw, and the height keeps the picture's proportions. A size of
        // 20 with a picture 80 wide gives a scale of 0.25.
        const float scale = particle.size * recipe.grow.At(share) / particle.picture.Size().x;
        // An aligned particle turns with its flight as gravity bends it, and its own angle is
        // added to that.
        const float angle = particle.angle + (recipe.align ? particle.velocity.Angle() : 0);
        Color color = particle.color * tint * Lerp(Color{}, recipe.endTint, share);
        color.a *= recipe.fade.At(share);
        list.Draw(particle.picture, toWorld * Affine::From(particle.position, angle, {scale, scale}),
                  {color, Look::Normal, recipe.additive});
    }
}

Rect Particles::Bounds() const {
    // Starts from a particle and not from zero, or the box of particles left behind would stretch
    // to the world's origin.
    const Vec2 first = particles.empty() ? Vec2{} : particles.front().position;
    Rect box{first, first};
    for (const Particle& particle : particles) {
        // Takes the whole drawn width to each side of the position, which leaves a margin for
        // turned pictures.
        const float reach = particle.size * recipe.grow.At(particle.age / particle.life);
        box = box.Including(particle.position - Vec2{reach, reach}).Including(particle.position + Vec2{reach, reach});
    }
    return BoundsOf(ToWorld(), box);
}

} // namespace kestrun
