/*
 * Loads SVG pictures by path on first request and hands out light handles to the stored data.
 * Entries are not removed while the service lives, so the raw pointer inside a `Picture` stays
 * good. `Exists` only asks the resources and loads nothing.
 */
#include "engine/render/Pictures.h"

#include "engine/app/Failures.h"
#include "engine/render/PictureData.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace kestrun {
namespace {

std::string FileOf(std::string_view path) {
    return fmt::format("{}.svg", path);
}

std::unique_ptr<PictureData> Read(std::string_view path) {
    try {
        return std::make_unique<PictureData>(std::string(path), Svg(Use<Resources>().Read(FileOf(path))));
    } catch (const std::exception& error) {
        ReportFailure(fmt::format("Picture {} cannot be loaded: {}", path, error.what()));
        return nullptr;
    }
}

} // namespace

Pictures::Pictures() = default;
Pictures::~Pictures() = default;

Picture Pictures::Find(std::string_view path) {
    auto found = loaded.find(path);
    if (found == loaded.end())
        found = loaded.emplace(path, Read(path)).first;
    // A null entry gives the empty picture, so callers need no special case for a failed load.
    return Picture(found->second.get());
}

bool Pictures::Exists(std::string_view path) const {
    return Use<Resources>().Exists(FileOf(path));
}

} // namespace kestrun
