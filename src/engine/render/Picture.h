#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace kestrun {

struct Bitmap;
struct PictureData;

/// World art is drawn at this many SVG pixels to the world unit; UI art at one to the canvas unit.
constexpr float artPixelsPerUnit = 100;

/// The borders of a picture that keep their size when it is stretched, in SVG pixels.
struct Slices {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Slices&) const = default;
};

/// Names one SVG picture. It is as cheap to copy as a pointer and good for the life of the app, so look it up once and
/// keep it. An empty picture has no size and draws nothing.
class Picture {
public:
    Picture() = default;

    /// `path` is a resource path without ".svg". "" gives the empty picture; so does a missing or unreadable file,
    /// which is reported as a failure. Nothing is rasterised until the picture is drawn.
    static Picture Load(std::string_view path);
    static bool Exists(std::string_view path);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& Path() const;
    /// In SVG pixels.
    Vec2 Size() const;
    /// From `data-pivot`: 0 to 1, y up; the middle by default.
    Vec2 Pivot() const;
    /// From `data-slice`.
    Slices Borders() const;
    bool IsSliced() const { return Borders() != Slices{}; }
    /// The picture's extent around its pivot, in SVG pixels.
    Rect Bounds() const;
    /// Draws it afresh at that size, outside the atlas.
    Bitmap ToBitmap(int width, int height) const;

private:
    friend class DrawList;
    friend class Pictures;
    friend class Renderer;

    explicit Picture(PictureData* data) : data(data) {}

    PictureData* data = nullptr;
};

} // namespace kestrun
