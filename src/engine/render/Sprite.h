#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Fadable.h"
#include "engine/render/Paint.h"
#include "engine/render/Picture.h"

#include <optional>

namespace kestrun {

/// A picture in the world, with its pivot on the node and 100 of its pixels to the unit.
///
/// Attributes: `picture` (a resource path), `color`, `look` (normal, grey, frozen, white), `additive`, `flipX`,
/// `flipY`, `size`, `tiled`, `surround`, and those of `Drawable`.
class Sprite final : public Drawable, public Fadable {
public:
    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// The box around the picture as it is placed in the world.
    Rect PictureBounds() const;

    Picture picture;
    Color color;
    Look look = Look::Normal;
    bool additive = false;
    /// Mirrors the picture about its pivot; the node's children and colliders stay as they are.
    bool flipX = false;
    bool flipY = false;
    /// In units. Unless it is zero, the picture is stretched to it, keeping its borders if it has any.
    Vec2 size;
    /// Repeats the picture over `size` instead.
    bool tiled = false;
    /// Shows only this part of the picture over `size`: 0 to 1, y up.
    std::optional<Rect> part;
    /// Fills all the view outside the picture, for darkness around a circle of light.
    Color surround{0, 0, 0, 0};

private:
    Affine Flipped() const;
    /// Around the pivot, in pixels of art.
    Rect Area() const;
    void DrawSurround(DrawList& list, const Affine& place, const Rect& area) const;
};

} // namespace kestrun
