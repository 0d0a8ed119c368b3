#pragma once

#include "engine/base/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/render/Viewport.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace kestrun {

class Atlas;
struct AtlasRegion;

/// A corner of a free shape. `spot` is the point of the picture that it shows: 0 to 1, y up.
struct Corner {
    Vec2 position;
    Vec2 spot;
    Color color{};
};

/// One frame's triangles, back to front, ready for an output. The renderer owns it and hands it to whatever draws.
///
/// Every call takes a `place`, which carries the caller's own coordinates into the current space: the world while the
/// camera's view is listed, the canvas afterwards. Shapes are culled and clipped here, so only a change of atlas page
/// starts a new batch.
class DrawList {
public:
    /// In output pixels, with premultiplied colour.
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 texel;
    };

    /// A run of triangles that share an atlas page. Its indices count from its first vertex.
    struct Batch {
        int page;
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
    };

    class Scope;

    explicit DrawList(Atlas& atlas) : atlas(atlas) {}

    /// Empties the list; the space is then the canvas, clipped to its edges.
    void Begin(const Viewport& viewport);

    // These hold until the enclosing `Scope` ends.
    void SetSpace(const Affine& toCanvas);
    /// Narrows the clip to a rectangle of the current space.
    void Clip(const Rect& area);
    void Fade(float alpha) { state.alpha *= alpha; }
    void GreyOut() { state.grey = true; }

    /// What the clip lets through, in the current space.
    Rect VisibleArea() const;

    /// Draws the picture with its pivot at the origin, one SVG pixel to the unit of `place`.
    void Draw(Picture picture, const Affine& place, const Paint& paint = {});
    /// Stretches the whole picture over `area`.
    void DrawStretched(Picture picture, const Affine& place, const Rect& area, const Paint& paint = {});
    /// Stretches a part of it, given from 0 to 1 with y up, over `area`.
    void DrawPart(Picture picture, const Rect& part, const Affine& place, const Rect& area, const Paint& paint = {});
    /// Stretches it but for its borders, which are `borderScale` units to the SVG pixel and shrink if they do not fit.
    void DrawSliced(Picture picture, const Affine& place, const Rect& area, const Paint& paint = {},
                    float borderScale = 1);
    /// Repeats it from the bottom left of `area`.
    void DrawTiled(Picture picture, const Affine& place, const Rect& area, Vec2 tileSize, const Paint& paint = {});
    /// Stretches it over `area` and shows only a sector. Degrees run anticlockwise from +x; a negative sweep,
    /// clockwise.
    void DrawSector(Picture picture, const Affine& place, const Rect& area, float startDegrees, float sweepDegrees,
                    const Paint& paint = {});
    /// A convex shape of three or four corners, as trails need. With an empty picture it is plain colour.
    void DrawShape(Picture picture, const Affine& place, std::span<const Corner> corners, const Paint& paint = {});
    void Fill(const Affine& place, const Rect& area, Color color);

    // For text, which keeps its own regions of the atlas.
    Atlas& GetAtlas() const { return atlas; }
    Affine ToPixels(const Affine& place) const { return state.toPixels * place; }
    void DrawRegion(const AtlasRegion& region, const Affine& toPixels, const Rect& area, Color color);
    /// True when `toPixels` neither turns nor scales the canvas, so that edges can be put on whole pixels.
    bool IsPixelAligned(const Affine& toPixels) const;

    std::span<const Vertex> Vertices() const { return vertices.Filled(); }
    std::span<const int> Indices() const { return indices.Filled(); }
    std::span<const Batch> Batches() const { return batches; }

private:
    struct State {
        Affine toPixels;
        /// In pixels.
        Rect clip;
        float alpha = 1;
        bool grey = false;
    };

    /// A list whose new elements are not cleared before they are written.
    template <class T>
    class Buffer {
    public:
        T* Extend(int more) {
            count += more;
            if (count > std::ssize(room))
                room.resize(count + count / 2);
            return room.data() + count - more;
        }
        void Clear() { count = 0; }
        int Count() const { return count; }
        std::span<const T> Filled() const { return std::span(room).first(count); }

    private:
        std::vector<T> room;
        int count = 0;
    };

    struct Slant;
    using Bytes = std::array<std::uint8_t, 4>;

    bool IsHidden(const Affine& toPixels, const Rect& area, Color color) const;
    const AtlasRegion& RegionFor(Picture picture, const Affine& toPixels, Vec2 drawnSize, Look look);
    Bytes Premultiply(Color color, bool additive) const;
    void AddWhole(const AtlasRegion& region, const Affine& toPixels, const Rect& area, const Slant& slant, Bytes color);
    void AddQuad(const AtlasRegion& region, const Affine& toPixels, const Rect& area, const Rect& spots, Bytes color);
    void AddPolygon(int page, std::span<const Vertex> corners);
    /// Indexes a convex shape of so many corners, and gives the place where they are to be written.
    Vertex* Append(int page, int corners);

    Atlas& atlas;
    Affine canvasToPixels;
    State state;
    Buffer<Vertex> vertices;
    Buffer<int> indices;
    std::vector<Batch> batches;
};

/// Puts a list's space, clip, fade and grey-out back as they were when it was made.
class DrawList::Scope {
public:
    explicit Scope(DrawList& list) : list(list), saved(list.state) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { list.state = saved; }

private:
    DrawList& list;
    State saved;
};

/// The box around a rectangle after `place` has moved it.
inline Rect BoundsOf(const Affine& place, const Rect& area) {
    const Vec2 half = area.Size() / 2;
    const Vec2 reach{std::abs(place.xAxis.x * half.x) + std::abs(place.yAxis.x * half.y),
                     std::abs(place.xAxis.y * half.x) + std::abs(place.yAxis.y * half.y)};
    const Vec2 centre = place.Point(area.Centre());
    return {centre - reach, centre + reach};
}

/// Turns a node's placement into one whose unit is a pixel of world art.
constexpr Affine InArtPixels(const Affine& place) {
    return {place.xAxis / artPixelsPerUnit, place.yAxis / artPixelsPerUnit, place.origin};
}

} // namespace kestrun
