/*
 * Packs bitmaps into texture pages, small ones on shelves of shared pages and tall ones on a page
 * each. Add has Reserve find room for the bitmap and its gutter, writes the pixels there and
 * returns the inner area with its texture coordinates. Shelves stack downward on the newest shared
 * page, and another page begins when the next shelf would pass its bottom. Pages are only appended
 * until Clear, so the page index in a region holds until then.
 */
#include "engine/render/Atlas.h"

namespace kestrun {
namespace {

/// A bitmap's edge is repeated this far around it, so that filtering never reaches a neighbour.
constexpr int gutter = 1;
constexpr int maxSharedHeight = 640;
constexpr int shelfStep = 16;
/// About twelve backdrops, in square canvas units.
constexpr float unsharedBudget = 14e6f;

} // namespace

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    AtlasRegion region = Reserve(bitmap.width + 2 * gutter, bitmap.height + 2 * gutter);
    Page& page = pages[region.page];
    page.filled.push_back(region.area);

    const int left = region.area.x + gutter;
    const int top = region.area.y + gutter;
    for (int y = -gutter; y < bitmap.height + gutter; ++y) {
        // The row is clamped, so the gutter above repeats the first row and the gutter below
        // repeats the last.
        const Pixel* source = &bitmap.At(0, std::clamp(y, 0, bitmap.height - 1));
        Pixel* target = &page.bitmap.At(left, top + y);
        std::fill_n(target - gutter, gutter, source[0]);
        std::copy_n(source, bitmap.width, target);
        std::fill_n(target + bitmap.width, gutter, source[bitmap.width - 1]);
    }

    const auto texel = [&](float x, float y) { return Vec2{x / page.bitmap.width, y / page.bitmap.height}; };
    region.area = {left, top, bitmap.width, bitmap.height};
    // Bitmap rows run downward, so the bottom left corner lies at `top + bitmap.height` and has
    // the larger vertical coordinate.
    region.texels = {texel(left, top + bitmap.height), texel(left + bitmap.width, top)};
    return region;
}

Bitmap Atlas::Copy(const AtlasRegion& region) const {
    const PixelArea& area = region.area;
    Bitmap copy(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&pages[region.page].bitmap.At(area.x, area.y + y), area.width, &copy.At(0, y));
    return copy;
}

const AtlasRegion& Atlas::White() {
    if (!white)
        white = Add(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

void Atlas::Clear(float newScale) {
    // Taken before the reset, which puts the counter back to 0; otherwise holders of old regions
    // would see no change.
    const int nextGeneration = generation + 1;
    *this = {};
    scale = newScale;
    generation = nextGeneration;
}

float Atlas::Load() const {
    float shared = 0;
    if (!shelves.empty()) {
        // Two shared pages, the second filled down to row 1024 of 4096, give 2 - 1 + 0.25 = 1.25.
        const PixelArea& last = shelves.back().free;
        shared = sharedPages - 1 + static_cast<float>(last.y + last.height) / sharedPageSize;
    }
    return std::max(shared, unsharedPixels / (unsharedBudget * scale * scale));
}

AtlasRegion Atlas::Reserve(int width, int height) {
    if (height > maxSharedHeight) {
        unsharedPixels += static_cast<long>(width) * height;
        return {AddPage(width, height), {0, 0, width, height}, {}};
    }
    // A height of 50 rounds up to 64 and may also use an open shelf of up to 96, which limits
    // wasted rows.
    const int shelfHeight = (height + shelfStep - 1) / shelfStep * shelfStep;
    const auto found = std::ranges::find_if(shelves, [&](const Shelf& shelf) {
        return shelf.free.width >= width && shelf.free.height >= height && shelf.free.height <= shelfHeight * 3 / 2;
    });
    Shelf& shelf = found != shelves.end() ? *found : OpenShelf(shelfHeight);
    const AtlasRegion region{shelf.page, {shelf.free.x, shelf.free.y, width, height}, {}};
    shelf.free.x += width;
    shelf.free.width -= width;
    return region;
}

Atlas::Shelf& Atlas::OpenShelf(int height) {
    // Without shelves the page counts as full, so a page is added and `shelves.back()` is not
    // touched below.
    const int used = shelves.empty() ? sharedPageSize : shelves.back().free.y + shelves.back().free.height;
    const bool fits = used + height <= sharedPageSize;
    const int page = fits ? shelves.back().page : AddSharedPage();
    const int top = fits ? used : 0;
    pages[page].bitmap.pixels.resize(static_cast<std::size_t>(top + height) * sharedPageSize);
    return shelves.emplace_back(page, PixelArea{0, top, sharedPageSize, height});
}

int Atlas::AddSharedPage() {
    ++sharedPages;
    const int page = AddPage(sharedPageSize, 0);
    Bitmap& bitmap = pages[page].bitmap;
    // The full height is set at once, so texture coordinates already given out stay right while
    // rows are added.
    bitmap.height = sharedPageSize;
    bitmap.pixels.reserve(std::size_t{sharedPageSize} * sharedPageSize);
    return page;
}

int Atlas::AddPage(int width, int height) {
    pages.push_back({Bitmap(width, height), {}});
    return static_cast<int>(pages.size()) - 1;
}

} // namespace kestrun
