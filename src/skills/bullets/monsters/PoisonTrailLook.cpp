#include "skills/bullets/monsters/PoisonTrailLook.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"
#include "skills/bullets/monsters/MonsterPoisons.h"

namespace kestrun {
namespace {

/// The seconds in which a new puddle spreads to its size.
constexpr float spreadTime = 0.12f;
/// Turns each puddle by where it lies, so that no two neighbours look alike.
constexpr float degreesPerUnit = 500;

} // namespace

REGISTER_CLASS(PoisonTrailLook);

void PoisonTrailLook::Bind(Binder& layout) {
    Drawable::Bind(layout);
    layout.Field(".", trail);
    if (std::string path; layout.Value("picture", path))
        picture = Picture::Load(path);
}

void PoisonTrailLook::Draw(DrawList& list) {
    for (const auto& point : trail->Points()) {
        const float radius = trail->RadiusOf(point) * Clamp01(trail->AgeOf(point) / spreadTime) * trail->Wetness();
        const float angle = (point.pos.x + point.pos.y) * degreesPerUnit;
        list.Draw(picture, InArtPixels(Affine::From(point.pos, angle, {radius, radius})));
    }
}

Rect PoisonTrailLook::Bounds() const {
    Rect bounds = Rect::Around(trail->Position(), {});
    for (const auto& point : trail->Points()) {
        const Vec2 reach{trail->RadiusOf(point), trail->RadiusOf(point)};
        bounds = bounds.Including(point.pos - reach).Including(point.pos + reach);
    }
    return bounds;
}

} // namespace kestrun
