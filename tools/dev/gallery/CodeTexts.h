#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kestrun {

/// One line for each text that the sources below a folder name but the running game lacks, which covers the tips that
/// no screen shows. Code names a text in a constant that ends in "Text", or in a call of `GetNamed` or `Format`.
std::vector<std::string> MissingCodeTexts(const std::filesystem::path& folder);

} // namespace kestrun
