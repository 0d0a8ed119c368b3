/*
 * Draws one picture at its node, whole, in part or tiled, and can fill the rest of the view with a
 * colour. `Area` gives the rectangle around the pivot in SVG pixels and `Flipped` the mirrored
 * placement; both drawing and bounds are built on these two, so they agree.
 */
#include "engine/render/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"

namespace kestrun {
namespace {

// A surround reaches to the edges of any view, so its sprite must not be skipped when the picture
// itself is out of sight.
constexpr Rect everywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};

} // namespace

REGISTER_CLASS(Sprite);

void Sprite::Bind(Binder& layout) {
    Drawable::Bind(layout);
    if (std::string path; layout.Value("picture", path))
        picture = Picture::Load(path);
    layout.Value("color", color);
    layout.Choice("look", look,
                  {{"normal", Look::Normal}, {"grey", Look::Grey}, {"frozen", Look::Frozen}, {"white", Look::White}});
    layout.Value("additive", additive);
    layout.Value("flipX", flipX);
    layout.Value("flipY", flipY);
    layout.Value("size", size);
    layout.Value("tiled", tiled);
    layout.Value("surround", surround);
}

void Sprite::CopyState(const Component& original) {
    Drawable::CopyState(original);
    const auto& sprite = static_cast<const Sprite&>(original);
    picture = sprite.picture;
    color = sprite.color;
    look = sprite.look;
    additive = sprite.additive;
    flipX = sprite.flipX;
    flipY = sprite.flipY;
    size = sprite.size;
    tiled = sprite.tiled;
    // `Bind` does not read the part, so a copy can only get it here.
    part = sprite.part;
    surround = sprite.surround;
}

[[gnu::flatten]] void Sprite::Draw(DrawList& list) {
    // The area is in SVG pixels, so the placement is brought to that unit; `PictureBounds` instead
    // divides the area and keeps world units.
    const Affine place = InArtPixels(Flipped());
    const Rect area = Area();
    const Paint paint{color, look, additive};
    // Tiling wins over a part when both are set.
    if (tiled)
        list.DrawTiled(picture, place, area, picture.Size(), paint);
    else if (part)
        list.DrawPart(picture, *part, place, area, paint);
    else
        list.DrawSliced(picture, place, area, paint);
    if (surround.a > 0)
        DrawSurround(list, place, area);
}

[[gnu::flatten]] Rect Sprite::Bounds() const {
    return surround.a > 0 ? everywhere : PictureBounds();
}

Rect Sprite::PictureBounds() const {
    const Rect area = Area();
    return BoundsOf(Flipped(), {area.min / artPixelsPerUnit, area.max / artPixelsPerUnit});
}

Affine Sprite::Flipped() const {
    const Affine& world = GetNode().World();
    // Negating an axis mirrors about the origin, so the pivot stays where it is.
    return {flipX ? -world.xAxis : world.xAxis, flipY ? -world.yAxis : world.yAxis, world.origin};
}

Rect Sprite::Area() const {
    // A zero size means the picture's own. A size of (2, 1) gives 200 by 100 pixels, from (-100,
    // -50) to (100, 50) with the pivot in the middle.
    const Vec2 extent = size == Vec2{} ? picture.Size() : size * artPixelsPerUnit;
    const Vec2 corner = -extent * picture.Pivot();
    return {corner, corner + extent};
}

void Sprite::DrawSurround(DrawList& list, const Affine& place, const Rect& area) const {
    const Rect view = list.VisibleArea();
    // A placement squashed flat has no inverse, and its picture covers nothing, so the whole view
    // is filled.
    if (Cross(place.xAxis, place.yAxis) == 0)
        return list.Fill({}, view, surround);

    // The view is taken into the picture's space; if the node is turned, the box around it is
    // larger than the view but still covers it.
    const Rect seen = BoundsOf(place.Inverse(), view);
    // The first two strips run the full width and the others only the picture's height, so a
    // translucent colour is not laid twice at the corners.
    const Rect sides[] = {{seen.min, {seen.max.x, area.min.y}},
                          {{seen.min.x, area.max.y}, seen.max},
                          {{seen.min.x, area.min.y}, {area.min.x, area.max.y}},
                          {{area.max.x, area.min.y}, {seen.max.x, area.max.y}}};
    for (const Rect& side : sides) {
        // Where the picture reaches past the view, the strip's size is zero or negative and there
        // is nothing to fill.
        if (side.Size().x > 0 && side.Size().y > 0)
            list.Fill(place, side, surround);
    }
}

} // namespace kestrun
