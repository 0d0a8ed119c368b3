#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Paint.h"
#include "engine/render/Svg.h"

#include <array>
#include <string>

namespace kestrun {

/// What a `Picture` points at: its drawing, and where the atlas holds it. A picture is rasterised at the atlas's scale
/// times a power of two, whichever is closest to the size it is shown at, so that a growing or shrinking picture is
/// neither blurred nor rasterised again every frame.
struct PictureData {
    PictureData(std::string path, Svg svg) : path(std::move(path)), svg(std::move(svg)) {}

    /// `coverage` is the number of output pixels that one SVG pixel is going to cover.
    const AtlasRegion& Region(Atlas& atlas, float coverage, Look look);

    const std::string path;
    const Svg svg;

private:
    static constexpr int levelCount = 7;

    Bitmap Rasterise(float scale) const;

    std::array<std::array<AtlasRegion, lookCount>, levelCount> regions;
    int generation = -1;
};

} // namespace kestrun
