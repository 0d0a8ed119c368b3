/*
 * Writes bitmaps as PNG files through an SDL surface that borrows their pixels.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace kestrun {

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    const SurfaceHandle surface = SurfaceOf(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

SurfaceHandle SurfaceOf(const Bitmap& bitmap) {
    // SDL takes a mutable pointer, hence the cast. The bitmap must outlive the surface, and its
    // pixel vector must not be reallocated while the surface is in use.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                               32, bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace kestrun
