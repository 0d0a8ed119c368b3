/*
 * Takes an SVG's size, pivot and borders from its root tag, and draws the whole text at a wanted
 * pixel size. The constructor remembers where that tag's attributes end and whether it has a
 * viewBox; rasterising inserts its own attributes at that spot in a copy, so the stored text stays
 * as it was. The pixels come back with their colour multiplied by alpha.
 */
#include "engine/render/Svg.h"

#include "engine/base/Strings.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include <memory>
#include <stdexcept>

namespace kestrun {
namespace {

/// Gives nothing for an attribute that is absent.
std::vector<float> ReadNumbers(pugi::xml_node root, const char* name, std::size_t count) {
    // Commas become spaces and empty fields are dropped, so "0, 0, 64, 64" gives four numbers, and
    // "64px" gives 64.
    std::vector<float> numbers;
    for (const std::string& field : Split(ReplaceAll(root.attribute(name).value(), ",", " "), ' ')) {
        if (!field.empty())
            numbers.push_back(ParseFloat(ReplaceAll(field, "px", "")));
    }
    if (!numbers.empty() && numbers.size() != count)
        throw std::runtime_error(fmt::format("{} needs {} numbers", name, count));
    return numbers;
}

// Adding 127 rounds to the nearest: 3 at alpha 128 is (384 + 127) / 255 = 2, where plain division
// gives 1.
std::uint8_t Scale(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

} // namespace

Svg::Svg(std::string source) : text(std::move(source)) {
    const std::size_t rootStart = text.find("<svg");
    // Without a root tag this search starts at npos and finds nothing either, so one check covers
    // both cases.
    rootEnd = text.find('>', rootStart);
    if (rootEnd == std::string::npos)
        throw std::runtime_error("there is no <svg> element");
    // In a self-closing tag, attributes must go in before the slash.
    if (text[rootEnd - 1] == '/')
        --rootEnd;

    pugi::xml_document document;
    if (!document.load_string((text.substr(rootStart, rootEnd - rootStart) + "/>").c_str()))
        throw std::runtime_error("the <svg> element is malformed");
    const pugi::xml_node root = document.first_child();

    if (const auto box = ReadNumbers(root, "viewBox", 4); !box.empty()) {
        hasViewBox = true;
        size = {box[2], box[3]};
    }
    // Width and height override the viewBox, each for its own axis.
    if (const auto width = ReadNumbers(root, "width", 1); !width.empty())
        size.x = width[0];
    if (const auto height = ReadNumbers(root, "height", 1); !height.empty())
        size.y = height[0];
    if (size.x <= 0 || size.y <= 0)
        throw std::runtime_error("the <svg> element has no size");
    if (const auto point = ReadNumbers(root, "data-pivot", 2); !point.empty())
        pivot = {point[0], point[1]};
    if (const auto slice = ReadNumbers(root, "data-slice", 4); !slice.empty())
        borders = {slice[0], slice[1], slice[2], slice[3]};
}

Bitmap Svg::Rasterise(int width, int height) const {
    // The library's own scaling keeps the shape and leaves the last row half empty, which shows as seams between tiles.
    // Of a repeated attribute it takes the last.
    std::string sized = text;
    // Without a viewBox the drawing would keep its own units and not stretch, so one is made from
    // the size.
    sized.insert(rootEnd, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none"{})", width, height,
                                      hasViewBox ? "" : fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y)));

    // The stream reads the string's memory in place, so the string must outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size())), SDL_RWclose);
    const SurfaceHandle surface(IMG_LoadSVG_RW(stream.get()), SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are stepped by pitch, since they may be padded beyond their pixels.
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        std::transform(row, row + bitmap.width, &bitmap.At(0, y), [](Pixel pixel) {
            return Pixel{Scale(pixel.r, pixel.a), Scale(pixel.g, pixel.a), Scale(pixel.b, pixel.a), pixel.a};
        });
    }
    return bitmap;
}

} // namespace kestrun
