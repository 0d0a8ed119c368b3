/*
 * Answers questions about a picture from the shared data it points at, which `Pictures` finds by
 * path. An empty picture has a null pointer, so the getters fall back to neutral values.
 */
#include "engine/render/Picture.h"

#include "engine/render/PictureData.h"
#include "engine/render/Pictures.h"

namespace kestrun {

Picture Picture::Load(std::string_view path) {
    return path.empty() ? Picture{} : Use<Pictures>().Find(path);
}

bool Picture::Exists(std::string_view path) {
    return Use<Pictures>().Exists(path);
}

const std::string& Picture::Path() const {
    static const std::string none;
    return data ? data->path : none;
}

Vec2 Picture::Size() const {
    return data ? data->svg.size : Vec2{};
}

Vec2 Picture::Pivot() const {
    return data ? data->svg.pivot : Vec2{0.5f, 0.5f};
}

Slices Picture::Borders() const {
    return data ? data->svg.borders : Slices{};
}

Rect Picture::Bounds() const {
    // The pivot lands on the origin: a 200 by 100 picture with pivot (0.5, 0) spans (-100, 0) to
    // (100, 100).
    const Vec2 corner = -Size() * Pivot();
    return {corner, corner + Size()};
}

Bitmap Picture::ToBitmap(int width, int height) const {
    return data ? data->svg.Rasterise(width, height) : Bitmap(width, height);
}

} // namespace kestrun
