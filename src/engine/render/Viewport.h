#pragma once

#include "engine/base/Math.h"

namespace kestrun {

/// Where the canvas lies in an output's pixels. The canvas has its origin at the bottom left and y up; pixels count
/// from the top left. An output of a shape that the canvas cannot take gets bars at its sides.
struct Viewport {
    static constexpr float canvasWidth = 720;
    static constexpr float minCanvasHeight = 1280;
    static constexpr float maxCanvasHeight = 1600;

    static Viewport Fit(int width, int height);

    Rect Canvas() const { return {{}, canvasSize}; }
    Affine CanvasToPixels() const { return {{scale, 0}, {0, -scale}, corner}; }

    int width = 720;
    int height = 1280;
    Vec2 canvasSize{canvasWidth, minCanvasHeight};
    /// Pixels to the canvas unit.
    float scale = 1;
    /// The pixel position of the canvas's origin.
    Vec2 corner{0, minCanvasHeight};
};

} // namespace kestrun
