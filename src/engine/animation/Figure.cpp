/*
 * Draws a cutout in the pose that its clip player has reached. `SetCutout` hands the rig's clips
 * to `SetClips`, which starts the opening clip, and `EachFrame` moves the time on. `Draw` goes
 * through `ForEachPiece`, which looks up the baked poses, blends two clips if need be and places
 * each picture. Flashes run on a clock of their own, apart from the clips.
 */
#include "engine/animation/Figure.h"

#include "engine/animation/Animations.h"
#include "engine/app/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"

namespace kestrun {
namespace {

constexpr float clipBlendTime = 0.08f;
/// A figure under steady fire must stay recognisable.
constexpr float strongestFlash = 0.75f;
/// How many times its size at rest a figure may span while it moves.
constexpr float movingReach = 1.6f;
/// In pixels of art.
constexpr float haloWidth = 3.6f;
constexpr int haloCopies = 8;

} // namespace

REGISTER_CLASS(Figure);

Figure::Figure() {
    openingClip = "idle";
    usualBlendTime = clipBlendTime;
}

void Figure::Bind(Binder& layout) {
    Drawable::Bind(layout);
    BindPlayer(layout);
    layout.Value("color", color);
    layout.Value("halo", halo);
    layout.Value("flipX", flipX);
    // After `BindPlayer`, because loading starts the opening clip and so needs its name.
    if (std::string path; layout.Value("figure", path))
        Load(path);
}

void Figure::CopyState(const Component& original) {
    const auto& model = static_cast<const Figure&>(original);
    color = model.color;
    halo = model.halo;
    look = model.look;
    flipX = model.flipX;
    // The copy begins with its own opening clip, not at the moment that the model has reached.
    SetCutout(model.cutout);
}

void Figure::Load(std::string_view path) {
    SetCutout(path.empty() ? nullptr : &Use<Animations>().LoadCutout(path));
}

void Figure::SetCutout(const Cutout* value) {
    cutout = value;
    SetClips(cutout ? cutout->rig->Clips() : std::span<const Clip>());
}

void Figure::Flash(float seconds) {
    flashTime = seconds;
    flashEnds = Time::Elapsed() + seconds;
}

float Figure::Flashing() const {
    // A flash of 0.15 seconds stands at two thirds after 0.05. The difference is taken in double
    // and narrowed afterwards, which keeps it exact when the clock has run for long.
    return flashTime > 0 ? Clamp01(static_cast<float>(flashEnds - Time::Elapsed()) / flashTime) : 0;
}

// Clears the flash and goes back to the opening clip, so that a figure used again shows nothing of
// its last appearance.
void Figure::WhenDisabled() {
    Drawable::WhenDisabled();
    flashTime = 0;
    Rewind();
}

// Clips with events start at 0. From a random time, the next `Advance` would tell all the events
// before it at once.
void Figure::WhenClipStarted() {
    // A wave that spawns at once must not march in step.
    if (current.clip->loop && current.clip->events.empty())
        current.time = Use<Animations>().random.Value() * current.clip->length;
}

void Figure::EachFrame() {
    Advance();
}

Affine Figure::Placement() const {
    // Turning only the x axis round leaves the origin alone, so the figure mirrors about its node.
    Affine place = InArtPixels(GetNode().World());
    if (flipX)
        place.xAxis = -place.xAxis;
    return place;
}

// Needs a cutout; `Draw` checks that first.
void Figure::ForEachPiece(const auto& visit) const {
    const Affine place = Placement();
    const Rig::Sample now = cutout->rig->At(current.clip, current.time);
    const Rig::Sample before = IsBlending() ? cutout->rig->At(previous.clip, previous.time) : now;
    const float flash = Flashing();
    for (const Cutout::Piece& piece : cutout->pieces) {
        Rig::BonePose pose = now.Of(piece.bone);
        // Taken before the blend, so a flash in the new clip shows at full strength from its
        // start.
        const float pieceFlash = std::max(flash, pose.flash);
        if (IsBlending())
            pose = before.Of(piece.bone).Towards(pose, blend);
        // The rig's poses are in pixels of a figure of size 1. Only distances grow with the size:
        // at size 2 a shift of 5 becomes 10, while the axes, being ratios, stay as they are.
        pose.place.origin *= cutout->size;
        visit(piece.picture, place * pose.place, color.a * pose.alpha, pieceFlash);
    }
}

[[gnu::flatten]] void Figure::Draw(DrawList& list) {
    if (!cutout)
        return;
    // A pass of its own before the pieces, or the halo of one piece would cover its neighbours.
    if (halo.a > 0) {
        ForEachPiece([&](Picture picture, const Affine& place, float alpha, float) {
            // It would show through a fading figure.
            if (alpha < 1)
                return;
            for (int copy = 0; copy < haloCopies; ++copy) {
                // Eight copies stand 45 degrees apart. The shift is made in the piece's own space,
                // so the edge grows and shrinks with the figure.
                const Vec2 shift = Vec2::FromAngle(360.f * static_cast<float>(copy) / haloCopies) * haloWidth;
                list.Draw(picture, {place.xAxis, place.yAxis, place.Point(shift)}, {halo, Look::White});
            }
        });
    }
    ForEachPiece([&](Picture picture, const Affine& place, float alpha, float pieceFlash) {
        // `alpha` already contains `color.a`, by way of `ForEachPiece`.
        list.Draw(picture, place, {color.WithAlpha(alpha), look});
        if (pieceFlash > 0 && look == Look::Normal)
            list.Draw(picture, place, {Color{}.WithAlpha(alpha * pieceFlash * strongestFlash), Look::White});
    });
}

[[gnu::flatten]] Rect Figure::Bounds() const {
    const Rect rest = cutout ? cutout->bounds : Rect{};
    // Takes a widened rest box instead of posing all pieces: a box 100 wide at rest counts as 160,
    // about the same centre.
    return BoundsOf(Placement(), Rect::Around(rest.Centre(), rest.Size() * movingReach));
}

Rect Figure::RestBounds() const {
    // Leaves out the node's own placement, and mirrors the box as `Placement` does the figure.
    const Vec2 scale = Vec2{flipX ? -1.f : 1.f, 1} / artPixelsPerUnit;
    return cutout ? BoundsOf(Affine::From({}, 0, scale), cutout->bounds) : Rect{};
}

std::vector<Picture> Figure::Pictures() const {
    std::vector<Picture> pictures;
    if (cutout)
        std::ranges::transform(cutout->pieces, std::back_inserter(pictures), &Cutout::Piece::picture);
    return pictures;
}

} // namespace kestrun
