/*
 * Fits the canvas into an output at the largest scale that shows its full width and minimum
 * height, and centres what bars remain.
 */
#include "engine/render/Viewport.h"

namespace kestrun {

Viewport Viewport::Fit(int width, int height) {
    Viewport viewport{std::max(width, 1), std::max(height, 1)};
    const Vec2 pixels{static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
    // For 1000 by 1000, min(1.39, 0.78) picks 0.78125: height 1280, with side bars of 219 pixels.
    viewport.scale = std::min(pixels.x / canvasWidth, pixels.y / minCanvasHeight);
    viewport.canvasSize.y = std::clamp(std::round(pixels.y / viewport.scale), minCanvasHeight, maxCanvasHeight);
    const Vec2 bars = (pixels - viewport.canvasSize * viewport.scale) / 2;
    viewport.corner = {std::round(bars.x), pixels.y - std::round(bars.y)};
    return viewport;
}

} // namespace kestrun
