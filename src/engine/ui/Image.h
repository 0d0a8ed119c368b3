#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace kestrun {

/// Shows a picture in its widget: stretched between its borders if it has any, and otherwise as large as fits without
/// distortion. With a `tint` but no `image` in the layout it is a plain rectangle.
class Image final : public Graphic {
public:
    enum class Fit { Contain, Cover, Stretch, Tile };
    /// Where the part shown by `SetFillAmount` starts. `Radial` runs clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial };

    void Bind(Binder& layout) override;
    void CopyState(const Component& original) override;

    Picture GetPicture() const { return picture; }
    /// It has no picture and is no plain rectangle either.
    bool IsBlank() const { return !picture && !plain; }
    void SetPicture(Picture value);
    /// "" shows nothing.
    void SetPicture(std::string_view path) { SetPicture(Picture::Load(path)); }
    /// From 0 to 1.
    void SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.f) : 0; }

    Demand Measure(Axis axis, float width) override;
    void Draw(DrawList& list) override;

    Fit fit = Fit::Contain;
    Fill fill = Fill::Left;
    /// Adds light instead of covering what is behind.
    bool additive = false;

private:
    int Depth() const override { return 0; }
    Rect FittedArea() const;
    Rect FilledPart(Rect area) const;

    Picture picture;
    float fillAmount = 1;
    bool plain = false;
};

} // namespace kestrun
