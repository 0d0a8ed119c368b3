#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Drawable.h"
#include "engine/render/Fadable.h"
#include "engine/render/Paint.h"
#include "engine/render/Picture.h"

namespace kestrun {

struct Cutout;

/// A cut-out character that plays the clips of its rig. It stands on its node and faces right; a hero is about one unit
/// tall, so in a layout `scale="300"` makes it 300 tall. Its pieces are not nodes and its clips are shared, so a crowd
/// costs little more than its quads.
///
/// Attributes: `figure` (a resource path such as "Figures/hero001"), `color`, `halo`, `flipX`, and those of
/// `ClipPlayer`
/// (`play` is "idle" by default) and `Drawable`.
class Figure final : public Drawable, public ClipPlayer, public Fadable {
public:
    Figure();

    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;
    void Draw(DrawList& list) override;
    Rect Bounds() const override;
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// Shows another character, which starts the opening clip; "" shows none. A missing one throws.
    void Load(std::string_view path);
    /// Whitens the figure and lets that fade, whatever clip is playing.
    void Flash(float seconds = 0.15f);

    /// The box around the figure at rest, in the units of its node.
    Rect RestBounds() const;
    /// For rasterising ahead of a scene.
    std::vector<Picture> Pictures() const;

    Color color;
    /// A bright edge around the whole figure, which lifts it out of a crowd. It costs eight more quads for each piece.
    Color halo{0, 0, 0, 0};
    Look look = Look::Normal;
    bool flipX = false;

private:
    void WhenDisabled() override;
    void WhenClipStarted() override;
    void EachFrame() override;

    void SetCutout(const Cutout* value);
    Affine Placement() const;
    /// Calls `visit(picture, place, alpha, flash)` for each piece as it is posed now, back to front.
    void ForEachPiece(const auto& visit) const;

    /// From 1 down to 0. It is worked out from the time rather than counted down each frame, which would cost a crowd
    /// of figures that never flash a cache line each.
    float Flashing() const;

    const Cutout* cutout = nullptr;
    /// When the flash has faded, on the scaled clock.
    double flashEnds = 0;
    float flashTime = 0;
};

} // namespace kestrun
