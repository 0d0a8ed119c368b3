#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <vector>

namespace kestrun {

struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One bitmap's place in the atlas. It is void once the atlas has been cleared.
struct AtlasRegion {
    int page = -1;
    PixelArea area;
    /// Texture coordinates of its bottom left (`min`) and top right (`max`).
    Rect texels;

    explicit operator bool() const { return page >= 0; }
};

/// The pixels of everything rasterised so far, pictures and glyphs alike. Small bitmaps share one large page, so that a
/// crowd in any order is one batch; a backdrop gets a page of its own. Nothing is removed singly: the renderer clears
/// the whole atlas between frames, and those who keep regions notice by the generation.
class Atlas {
public:
    static constexpr int sharedPageSize = 4096;
    /// The longest side that `Add` takes.
    static constexpr int maxBitmapSize = sharedPageSize - 2;

    struct Page {
        /// A shared page has pixels only down to its last shelf, so that the rest takes no memory.
        Bitmap bitmap;
        /// In the order they were filled, so that an output can copy only what is new to it.
        std::vector<PixelArea> filled;
    };

    AtlasRegion Add(const Bitmap& bitmap);
    Bitmap Copy(const AtlasRegion& region) const;
    /// Opaque white, for plain colour.
    const AtlasRegion& White();

    /// Starts again for an output of so many pixels to the canvas unit.
    void Clear(float newScale);
    float Scale() const { return scale; }
    int Generation() const { return generation; }
    /// How much has been used of what the atlas should hold; beyond 1, drawing costs extra batches or too much memory.
    float Load() const;

    const std::vector<Page>& Pages() const { return pages; }

private:
    struct Shelf {
        int page;
        PixelArea free;
    };

    AtlasRegion Reserve(int width, int height);
    Shelf& OpenShelf(int height);
    int AddSharedPage();
    int AddPage(int width, int height);

    std::vector<Page> pages;
    std::vector<Shelf> shelves;
    AtlasRegion white;
    int sharedPages = 0;
    long unsharedPixels = 0;
    float scale = 1;
    int generation = 0;
};

} // namespace kestrun
