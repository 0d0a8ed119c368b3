#pragma once

#include <filesystem>

namespace kestrun {

/// Draws all figures, maps, icons and effects, a family to a picture. It covers the running game while it does.
void WriteContactSheets(const std::filesystem::path& folder);

} // namespace kestrun
