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
    layout.Value("flipX", flipX);
    if (std::string path; layout.Value("figure", path))
        Load(path);
}

void Figure::CopyState(const Component& original) {
    const auto& model = static_cast<const Figure&>(original);
    color = model.color;
    look = model.look;
    flipX = model.flipX;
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
    flash = 1;
    flashTime = seconds;
}

void Figure::WhenDisabled() {
    Drawable::WhenDisabled();
    flash = 0;
    Rewind();
}

void Figure::WhenClipStarted() {
    // A wave that spawns at once must not march in step.
    if (current.clip->loop && current.clip->events.empty())
        current.time = Use<Animations>().random.Value() * current.clip->length;
}

void Figure::EachFrame() {
    if (flash > 0)
        flash = flashTime > 0 ? Clamp01(flash - Time::Delta() / flashTime) : 0;
    Advance();
}

Affine Figure::Placement() const {
    Affine place = InArtPixels(GetNode().World());
    if (flipX)
        place.xAxis = -place.xAxis;
    return place;
}

[[gnu::flatten]] void Figure::Draw(DrawList& list) {
    if (!cutout)
        return;
    const Affine place = Placement();
    const Rig::Sample now = cutout->rig->At(current.clip, current.time);
    const Rig::Sample before = IsBlending() ? cutout->rig->At(previous.clip, previous.time) : now;
    for (const Cutout::Piece& piece : cutout->pieces) {
        Rig::BonePose pose = now.Of(piece.bone);
        const float whiteness = look == Look::Normal ? std::max(flash, pose.flash) * strongestFlash : 0;
        if (IsBlending())
            pose = before.Of(piece.bone).Towards(pose, blend);
        pose.place.origin *= cutout->size;
        const Affine piecePlace = place * pose.place;
        const float alpha = color.a * pose.alpha;
        list.Draw(piece.picture, piecePlace, {color.WithAlpha(alpha), look});
        if (whiteness > 0)
            list.Draw(piece.picture, piecePlace, {Color{}.WithAlpha(alpha * whiteness), Look::White});
    }
}

[[gnu::flatten]] Rect Figure::Bounds() const {
    const Rect rest = cutout ? cutout->bounds : Rect{};
    return BoundsOf(Placement(), Rect::Around(rest.Centre(), rest.Size() * movingReach));
}

Rect Figure::RestBounds() const {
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
