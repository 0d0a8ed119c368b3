#pragma once

namespace kestrun {

struct Bitmap;
class DrawList;

/// Paints a list over a bitmap of its viewport's size, with the filtering and blending that a graphics card would use.
/// It serves screenshots, and windows on machines without one.
void Rasterise(const DrawList& list, Bitmap& target);

} // namespace kestrun
