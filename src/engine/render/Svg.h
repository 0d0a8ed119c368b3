#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

#include <string>

namespace kestrun {

/// The text of an SVG file, with what its root element says about it.
class Svg {
public:
    /// Throws when the text has no root element with a size.
    explicit Svg(std::string text);

    /// Stretches the drawing over exactly that many pixels. Throws when it cannot be drawn.
    Bitmap Rasterise(int width, int height) const;

    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Slices borders;

private:
    std::string text;
    /// Where the root element's attributes end.
    std::size_t rootEnd = 0;
    bool hasViewBox = false;
};

} // namespace kestrun
