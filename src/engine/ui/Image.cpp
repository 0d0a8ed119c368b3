/*
 * Measures and draws a picture or a plain tinted rectangle. `Measure` tells the layout what size
 * the picture would like; once the widget has its size, `Draw` fits the picture into it with
 * `FittedArea` and cuts that down to the filled share with `FilledPart`.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"

namespace kestrun {

REGISTER_CLASS(Image);

void Image::Bind(Binder& layout) {
    Graphic::Bind(layout);
    std::string path;
    const bool hasImage = layout.Value("image", path);
    // A toggle on the same node may have chosen a picture already.
    if (hasImage && !picture)
        picture = Picture::Load(path);
    if (Color tint; layout.Value("tint", tint)) {
        color = tint;
        plain = !hasImage;
    }
    layout.Choice("fit", fit,
                  {{"contain", Fit::Contain}, {"cover", Fit::Cover}, {"stretch", Fit::Stretch}, {"tile", Fit::Tile}});
    layout.Choice("fillFrom", fill,
                  {{"left", Fill::Left},
                   {"right", Fill::Right},
                   {"bottom", Fill::Bottom},
                   {"top", Fill::Top},
                   {"radial", Fill::Radial}});
    layout.Value("fillAmount", fillAmount);
    layout.Value("additive", additive);
}

void Image::CopyState(const Component& original) {
    Graphic::CopyState(original);
    const auto& model = static_cast<const Image&>(original);
    picture = model.picture;
    plain = model.plain;
    fillAmount = model.fillAmount;
}

void Image::SetPicture(Picture value) {
    picture = value;
    // Without this, setting an empty picture on a tinted rectangle would leave the rectangle
    // showing.
    plain = false;
}

// An unsliced picture keeps its proportions: one of 200 by 100 asks for a height of 150 at a width
// of 300, and for a width of 100 at a fixed height of 50.
Demand Image::Measure(Axis axis, float width) {
    // Only the default fit ties the widget to the picture's size; the others make a background of it.
    if (!picture || fit != Fit::Contain)
        return {};
    const Vec2 native = picture.Size();
    float length = Along(native, axis);
    if (picture.IsSliced()) {
        const Slices borders = picture.Borders();
        const float bare = axis == Axis::X ? borders.left + borders.right : borders.top + borders.bottom;
        // Around other content a sliced picture is a frame and asks only for its borders, so that
        // the content decides the size. Alone, it asks for its native length.
        const bool holdsSomething = GetNode().ChildCount() > 0 || GetWidget().Graphics().size() > 1;
        return {holdsSomething && bare > 0 ? bare : length, bare};
    }
    const Length& height = GetWidget().placement.height;
    if (axis == Axis::Y)
        length = width * native.y / native.x;
    else if (height.mode == Length::Mode::Fixed)
        length = height.value * native.x / native.y;
    // With neither side fixed, the picture may be squeezed to half its length; otherwise it
    // insists on it.
    const bool isFree = GetWidget().placement.width.mode != Length::Mode::Fixed && height.mode != Length::Mode::Fixed;
    return {length, isFree ? length / 2 : length};
}

Rect Image::FittedArea() const {
    const Rect area = GetWidget().LocalRect();
    if (!picture || picture.IsSliced() || fit == Fit::Stretch || fit == Fit::Tile)
        return area;
    const Vec2 native = picture.Size();
    const float byWidth = area.Size().x / native.x;
    const float byHeight = area.Size().y / native.y;
    // In an area of 200 by 100, a 100 by 100 picture has the scales 2 and 1. Contain takes 1 and
    // leaves room at the sides; cover takes 2 and overhangs above and below.
    const float scale = fit == Fit::Cover ? std::max(byWidth, byHeight) : std::min(byWidth, byHeight);
    return Rect::Around(area.Centre(), native * scale);
}

Rect Image::FilledPart(Rect area) const {
    const Axis axis = fill == Fill::Left || fill == Fill::Right ? Axis::X : Axis::Y;
    // Filled from the left to 0.25, an area 200 wide hides 150 and keeps its leftmost 50.
    const float hidden = Along(area.Size(), axis) * (1 - fillAmount);
    if (fill == Fill::Left || fill == Fill::Bottom)
        Along(area.max, axis) -= hidden;
    else
        Along(area.min, axis) += hidden;
    return area;
}

void Image::Draw(DrawList& list) {
    const Paint paint{GetColor(), Look::Normal, additive};
    if (fillAmount <= 0 || paint.tint.a <= 0 || IsBlank())
        return;
    const Affine& place = GetNode().World();
    const Rect area = FittedArea();
    if (plain)
        return list.Fill(place, FilledPart(area), paint.tint);
    // The sector starts at 90 degrees, the top, and a negative sweep runs clockwise: 0.25 gives
    // -90. A full one is drawn like any other picture.
    if (fill == Fill::Radial && fillAmount < 1)
        return list.DrawSector(picture, place, area, 90, -360 * fillAmount, paint);
    // A bar keeps its round end by getting shorter; other pictures are cut.
    if (picture.IsSliced())
        return list.DrawSliced(picture, place, FilledPart(area), paint);

    const DrawList::Scope scope(list);
    if (fillAmount < 1)
        list.Clip(BoundsOf(place, FilledPart(area)));
    // A covering picture is larger than its widget along one axis, and this cuts off the overhang.
    if (fit == Fit::Cover)
        list.Clip(GetWidget().CanvasRect());
    if (fit == Fit::Tile)
        list.DrawTiled(picture, place, area, picture.Size(), paint);
    else
        list.DrawStretched(picture, place, area, paint);
}

} // namespace kestrun
